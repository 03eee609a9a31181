// COrvoDoc: the program's one document. Beside the images, windows and object lists of the game
// document base it carries the game data (record lists, the user's persons of the system file),
// prepares the game data at start-up, builds the background picture of face-editing mode and
// saves the main window's position when the window closes.
#pragma once

#include "gamedata/orvodata.h"
#include "vo/gamedoc.h"

class COrvoDocHost;

// The background picture of face-editing mode in the game folder.
#define BACKGROUND_FILE_NAME "back800.vx"

class COrvoDoc : public CGameDoc {
    DECLARE_DYNCREATE(COrvoDoc)

public:
    // Becomes the program's document (GetOrvoDoc) until it is destroyed.
    COrvoDoc();
    ~COrvoDoc() override;

    // Packs, palettes, the system file, the face backup; 0 ends the program.
    BOOL OnNewDocument() override;
    // The base's answer; on yes the main window's position is saved and the dialogs are closed.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;

    // The background picture of the file (MakeBackgroundPicture) as the main view's image (0xE900).
    BOOL BuildBackground(LPCTSTR lpszPath, int nWidth, int nHeight, int nBrightness);

    // The program's host, for every document; null for none.
    static void SetHost(COrvoDocHost* pHost);

    COrvoData m_data;

private:
    BOOL PrepareGameData();
    BOOL PrepareSystemFile();
    void ResetAssignments();
    BOOL PrepareFaceBackup();
};

// The program's document, or null while there is none.
COrvoDoc* GetOrvoDoc();
