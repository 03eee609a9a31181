/*
 * Builds a skinned dialog that shows the same button graphics side by side in several states, and
 * one emblem under different alignments and draw modes. The template is generated in code, one
 * column per state or look, and each control's ID is a base ID plus its column index. OnInitDialog
 * uses the same arithmetic to attach the image controls to the template's items, so the template
 * loops and the set-up loops must agree on bases and counts. The pressed look and the tool tip are
 * then produced by messages rather than real input.
 */
#include "captiondialog.h"

#include "dialogitems.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"

namespace {

// The plain panel under the band (460 x 192), the title plate (288 x 32) and the strips.
constexpr int kPanel = 42;
constexpr int kTitlePlate = 6;
constexpr int kCloseStrip = 4;
constexpr int kHelpStrip = 2991;
// An emblem of 32 x 30 on the key colour.
constexpr int kEmblem = 366;

// The bases lie ten apart and a column index is added to them, so a row can grow to ten columns
// before its IDs run into the next row's.
constexpr UINT IDD_GALLERY_CAPTION = 9300;
constexpr UINT IDC_STATE_NAME = 9301;
constexpr UINT IDC_CLOSE_STATE = 9311;
constexpr UINT IDC_HELP_STATE = 9321;
constexpr UINT IDC_STRIP_NAME = 9331;
constexpr UINT IDC_STATIC_IMAGE = 9341;
constexpr UINT IDC_STATIC_NAME = 9351;

// Button columns, in state order.
constexpr int kPressed = 1;
// Indexes into the state columns, so they must match the order of kStateNames and kStateTips.
constexpr int kDisabled = 2;
const char* const kStateNames[CCaptionDialog::kStates] = {"normal", "pressed", "disabled", "hover"};
const char* const kStateTips[CCaptionDialog::kStates] = {"通常", "押下", "無効", "マウスが上に"};
constexpr int kStateLeft = 112;
constexpr int kStateStep = 86;

struct CStaticLook {
    const char* pszName;
    int nAlign;
    int nDrawMode;
};
// Entry i describes both the static at IDC_STATIC_IMAGE + i and the name below it. The array is
// sized by kStatics, so raising that count without adding a look would leave an entry with a null
// name.
const CStaticLook kStaticLooks[CCaptionDialog::kStatics] = {
    {"left top", DSA_LEFT | DSA_TOP, DSM_COMPOSED},
    {"centred", DSA_HCENTER | DSA_VCENTER, DSM_COMPOSED},
    {"right bottom", DSA_RIGHT | DSA_BOTTOM, DSM_COMPOSED},
    {"opaque", DSA_HCENTER | DSA_VCENTER, DSM_OPAQUE},
};
constexpr int kStaticStep = 114;

// Item rectangles are relative to the content area below the band.
CDialogTemplate MakeTemplate()
{
    CDialogTemplate tmpl{IDD_GALLERY_CAPTION, "UI gallery: skinned dialog", WS_POPUP, 0, {460, 192}, nullptr, 0, {}};
    tmpl.items.push_back(StaticText(IDC_STRIP_NAME, "4 unshaped", SS_LEFT, {6, 31, 108, 49}));
    tmpl.items.push_back(StaticText(IDC_STRIP_NAME + 1, "2991 shaped", SS_LEFT, {6, 65, 108, 83}));
    for (int i = 0; i < CCaptionDialog::kStates; ++i) {
        // Column 2 (disabled) starts at 112 + 2 * 86 = 284. Its 32 x 32 close button spans 310 to
        // 342 and its 24 x 24 help button 314 to 338, so both are centred under the 84-wide name.
        const int x = kStateLeft + i * kStateStep;
        const DWORD dwState = WS_VISIBLE | (i == kDisabled ? WS_DISABLED : 0);
        tmpl.items.push_back(StaticText(IDC_STATE_NAME + i, kStateNames[i], SS_CENTER, {x, 4, x + 84, 22}));
        tmpl.items.push_back({IDC_CLOSE_STATE + i, "Button", kStateTips[i], dwState, 0, {x + 26, 24, x + 58, 56}});
        tmpl.items.push_back({IDC_HELP_STATE + i, "Button", kStateTips[i], dwState, 0, {x + 30, 62, x + 54, 86}});
    }
    for (int i = 0; i < CCaptionDialog::kStatics; ++i) {
        // Four columns of 110 with gaps of 4: the last starts at 6 + 3 * 114 = 348 and ends at
        // 458, just inside the panel's width of 460.
        const int x = 6 + i * kStaticStep;
        tmpl.items.push_back({IDC_STATIC_IMAGE + i, "Static", "", WS_VISIBLE | WS_BORDER, 0, {x, 100, x + 110, 150}});
        tmpl.items.push_back(
            StaticText(IDC_STATIC_NAME + i, kStaticLooks[i].pszName, SS_CENTER, {x, 152, x + 110, 170}));
    }
    return tmpl;
}

const CDialogTemplate& CaptionTemplate()
{
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // class constructor does not dangle.
    static const CDialogTemplate s_template = MakeTemplate();
    return s_template;
}

} // namespace

CCaptionDialog::CCaptionDialog()
    : CSkinDialog(kPanel, kTitlePlate, GDS_CAPTION | GDS_CAPTIONBUTTONS, CaptionTemplate())
{
}

void CCaptionDialog::SetUpButton(CDIBButton& button, UINT nID, int nGraphic, int nShape)
{
    // The image is loaded only once the button is attached to its dialog item; a failed attachment
    // leaves the button without a window, which later code tests for.
    if (button.SubclassDlgItem(nID, this))
        button.SetImage(button.LoadStateImage(nShape, nGraphic), nShape, FALSE, FALSE);
}

void CCaptionDialog::SetUpStatic(int nIndex)
{
    CDIBStatic& image = m_aStatics[nIndex];
    if (!image.SubclassDlgItem(IDC_STATIC_IMAGE + nIndex, this))
        return;
    image.SetDrawMode(kStaticLooks[nIndex].nDrawMode);
    image.SetImageById(kEmblem, 1, kStaticLooks[nIndex].nAlign);
}

BOOL CCaptionDialog::OnInitDialog()
{
    for (int i = 0; i < kStates; ++i) {
        SetUpButton(m_aCloseStates[i], IDC_CLOSE_STATE + i, kCloseStrip, DBS_RECTANGULAR);
        SetUpButton(m_aHelpStates[i], IDC_HELP_STATE + i, kHelpStrip, DBS_SHAPED);
    }
    for (int i = 0; i < kStatics; ++i)
        SetUpStatic(i);
    const BOOL bResult = CSkinDialog::OnInitDialog();
    // BM_SETSTATE highlights a button without a click, so this column stays down with no mouse
    // involved. The disabled column needs no such step, as its state comes from WS_DISABLED in the
    // template.
    for (CDIBButton* pButton : {&m_aCloseStates[kPressed], &m_aHelpStates[kPressed]})
        if (pButton->GetSafeHwnd())
            pButton->SendMessage(BM_SETSTATE, TRUE);
    return bResult;
}

// The caption buttons are not in the layout table, so they get their tools here.
BOOL CCaptionDialog::CreateToolTips(CToolTipCtrl& toolTip)
{
    // The base class goes first, and its failure ends the set-up before any tool is added to the
    // control.
    if (!CSkinDialog::CreateToolTips(toolTip))
        return FALSE;
    for (CDIBButton* pButton : {&m_btnClose, &m_btnHelp})
        if (pButton->GetSafeHwnd())
            toolTip.AddTool(pButton);
    return TRUE;
}

void CCaptionDialog::HoverCloseButton()
{
    CRect rc;
    m_btnClose.GetClientRect(&rc);
    // The made-up move is aimed at the middle of the button, in the button's client coordinates.
    // It goes to the tool tip control alone: the button does not receive it and the real pointer
    // stays where it is. The tip appears only after its delay has run, so the caller must let time
    // pass afterwards.
    MSG msg{m_btnClose.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(rc.Width() / 2, rc.Height() / 2), 0, {}};
    m_toolTip.RelayEvent(&msg);
}
