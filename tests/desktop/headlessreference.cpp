/*
 * Gets the expected pictures by running the steps once in the editor's script mode. Run writes one
 * script for all steps, starts the program, and reads the printed lines and screenshots back into
 * states and targets. The output carries no labels, so the order in which StateLines and StepLines
 * print must stay the order in which Run and ReadState read.
 */
#include "desktop/headlessreference.h"

#include <sstream>

#include "app/resources/facefiletemplate.h"
#include "platform/window/framework/view.h"
#include "support/runtool.h"
#include "support/tempdir.h"
#include "ui/gamedlg.h"

namespace {

// The face-file dialog is found by its name edit, which no other window of the editor has.
CRect FaceFileDialogAt(const CRect& rcName)
{
    // The table ends at a negative id. The edit's place in the layout is taken off its place on
    // the screen: an edit at (130,95) laid out at (30,15) puts the dialog at (100,80).
    for (const ControlLayoutEntry* p = GetFaceFileLayout(); p->nID >= 0; ++p)
        if (p->nID == IDC_FF_NAME)
            return CRect(rcName.TopLeft() - CSize(p->x, p->y), CSize(FACE_FILE_DLG_WIDTH, FACE_FILE_DLG_HEIGHT));
    return {};
}

// Gives three printed lines, the main rectangle, the flag and the name edit's rectangle, which
// ReadState takes in that order.
std::string StateLines(const std::string& strShot)
{
    std::ostringstream lines;
    lines << "print rect " << AFX_IDW_PANE_FIRST << "\nprint visible " << IDC_FF_NAME << "\nprint rect " << IDC_FF_NAME
          << "\nshot " << strShot << "\n";
    return lines.str();
}

std::string StepLines(const CUserStep& step, const std::string& strPicture)
{
    static const char* const kAnswers[] = {"open", "ok", "yes"};
    std::ostringstream lines;
    // Printed before the action, so the rectangle belongs to the state before the step.
    lines << "print rect " << step.nID << "\n";
    for (EAnswer answer : step.answers)
        lines << "answer " << kAnswers[static_cast<int>(answer)] << (answer == EAnswer::OpenPicture ? " " + strPicture : "")
              << "\n";
    // A wheel step goes before a drag, and a drag before a click. A drag of control 7 from (5,5)
    // to (25,15) becomes "drag 7 5 5 25 15".
    lines << (step.nCtrlWheel ? "wheel " : step.ptTo ? "drag " : "click ") << step.nID;
    if (step.nCtrlWheel) lines << " " << step.nCtrlWheel;
    if (step.pt) lines << " " << step.pt->x << " " << step.pt->y;
    if (step.ptTo) lines << " " << step.ptTo->x << " " << step.ptTo->y;
    lines << (step.nCtrlWheel ? " ctrl\n" : "\n");
    return lines.str();
}

// The printed lines, without the message boxes' reports.
class CPrintedLines {
public:
    explicit CPrintedLines(const std::string& strOut) : m_out(strOut) {}
    CRect Rect()
    {
        CRect rc;
        std::istringstream(Next()) >> rc.left >> rc.top >> rc.right >> rc.bottom;
        return rc;
    }
    // False as well once the output has run out.
    bool Flag() { return Next() == "1"; }

private:
    std::string Next()
    {
        std::string strLine;
        while (std::getline(m_out, strLine) && strLine.rfind("message: ", 0) == 0) {}
        return strLine;
    }
    std::istringstream m_out;
};

::testing::AssertionResult ReadState(CPrintedLines& printed, const std::string& strShot, CScreenState& state)
{
    state.rcMain = printed.Rect();
    const bool bFaceFile = printed.Flag();
    // Read even when the dialog is hidden, because the line is printed either way and the next
    // read would otherwise be one line off.
    const CRect rcName = printed.Rect();
    state.rcFaceFile = bFaceFile ? FaceFileDialogAt(rcName) : CRect();
    if (!LoadPng(strShot, state.screen)) return ::testing::AssertionFailure() << "no screenshot " << strShot;
    return ::testing::AssertionSuccess();
}

} // namespace

const CRect& CScreenState::WindowRect(EEditorWindow window) const
{
    return window == EEditorWindow::Main ? rcMain : rcFaceFile;
}

CScreenState CScreenState::Enlarged(int nScale) const
{
    // Rectangles and picture grow by the same factor, so cropping the picture by a rectangle still
    // cuts out the same window.
    return {EnlargedRect(rcMain, nScale), EnlargedRect(rcFaceFile, nScale), screen.Enlarged(nScale)};
}

::testing::AssertionResult CHeadlessReference::Run(const std::string& strProgram, const std::vector<CUserStep>& steps,
                                                   const std::string& strPicture, const std::string& strFolder)
{
    const auto shot = [&](size_t n) { return strFolder + "/state" + std::to_string(n) + ".png"; };
    std::string strScript = StateLines(shot(0));
    for (size_t i = 0; i < steps.size(); ++i) strScript += StepLines(steps[i], strPicture) + StateLines(shot(i + 1));
    WriteFileBytes(strFolder + "/script.txt", strScript);
    const std::string strErr = strFolder + "/script.err", strOut = strFolder + "/script.out";
    if (RunProgram(strProgram, {"--script", strFolder + "/script.txt"}, strErr, strOut) != 0)
        return ::testing::AssertionFailure() << "the headless run failed: " << ReadFileBytes(strErr);
    CPrintedLines printed(ReadFileBytes(strOut));
    // One more state than steps: for two steps the output holds state 0, target 0, state 1, target
    // 1, state 2. Thus states[i] and targets[i] belong to the moment before step i, and states[i +
    // 1] to its result.
    states.resize(steps.size() + 1);
    for (size_t i = 0; i < states.size(); ++i) {
        if (i > 0) targets.push_back(printed.Rect());
        if (auto result = ReadState(printed, shot(i), states[i]); !result) return result;
    }
    return ::testing::AssertionSuccess();
}
