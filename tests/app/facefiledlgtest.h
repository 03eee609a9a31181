// Face-file mode on the demo game: a real main frame with its view, entered from the face edit
// dialog's "顔ファイルを作成する" with a scripted bitmap, and test bitmaps made on the fly.
#pragma once

#include <string>

#include "app/facefiledlg2.h"
#include "app/mainframe.h"
#include "app/orvoview.h"
#include "app/resources/facefiletemplate.h"
#include "quorveldlgtest.h"

class FaceFileDlgTest : public QuorvelDlgTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An 8-bit bitmap of w x h in the face-file folder's parent, every pixel a colour of its
    // position; the path.
    static std::string WriteBitmap(const std::string& name, int w, int h);
    // Presses "顔ファイルを作成する" of the face edit dialog with the file dialog answered by path
    // (empty: cancelled); whether face-file mode began.
    bool EnterWith(const std::string& path);
    // Presses a button of the face-file dialog; queued answers take its boxes.
    void Press(int nID);
    void TypeName(const std::string& name);

    CFaceFileDlg2& FaceDlg() const;
    CRect RectOf(int nID) const;
    CPoint Crop() const;
    bool HasDecoration() const;
    // A point of the picture, in screen coordinates.
    CPoint PicturePoint(int x, int y) const;
    // The faces the crop objects cut now, as a face file holds them (decoration included).
    std::string ExpectedFaceFile(DWORD dwNumber) const;

    CMainFrame* m_pMain = nullptr;
    COrvoView* m_pMainView = nullptr;
};
