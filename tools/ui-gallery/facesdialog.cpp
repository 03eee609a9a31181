/*
 * Shows two rows of sprites in visual-object controls and turns their notifications into a line of
 * text. The dialog is created from a registered template; during its initialisation each control
 * is joined to a scene, which is given a panel background and then its sprites. From then on the
 * controls report through WM_COMMAND, and OnCommand formats the event for the report line. The two
 * controls differ in what lParam carries, so the control's ID decides how it is read.
 */
#include "facesdialog.h"

#include "backgrounds.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "vo/voctrl.h"

namespace {

constexpr UINT IDD_GALLERY_FACES = 9100;
constexpr UINT IDC_FACES = 9101;
constexpr UINT IDC_EMBLEMS = 9102;
constexpr UINT IDC_REPORT = 9103;
// Shared by both captions, which are never looked up by ID.
constexpr UINT IDC_LABEL = 0xFFFF;

constexpr int kFacesPanel = 41;
constexpr int kEmblemsPanel = 45;

// VOCF_HITOBJECT is set for the faces but not for the emblems. OnCommand relies on this when it
// treats lParam as an object pointer for IDC_FACES, so the flag and that test must change
// together.
const CDialogTemplate kTemplate{
    IDD_GALLERY_FACES, "UI gallery: visual-object controls", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, {420, 290},
    nullptr, 0,
    {
        {IDC_LABEL, "Static", "Faces (the control reports the face under the mouse):", WS_VISIBLE, 0, {10, 8, 410, 26}},
        {IDC_FACES, VOCTRL_CLASSNAME, "", VOCF_NOTIFY | VOCF_HITOBJECT | WS_VISIBLE, 0, {10, 28, 410, 128}},
        {IDC_LABEL, "Static", "Emblems (the control reports the point):", WS_VISIBLE, 0, {10, 138, 410, 156}},
        {IDC_EMBLEMS, VOCTRL_CLASSNAME, "", VOCF_NOTIFY | WS_VISIBLE, 0, {10, 158, 410, 238}},
        {IDC_REPORT, "Static", "Click, double-click or move over the controls.", WS_VISIBLE | WS_BORDER, 0,
         {10, 250, 410, 274}},
    }};
// Registers the template during static initialisation, which lets CreateBeside name it by ID
// alone.
const CDialogTemplateRegistration kRegistration(&kTemplate);

// The faces stand in a row on levels that alternate, so that each overlap shows which lies higher.
CPlacement Face(int nSlot, int x, int nLevel) { return FacePlacement(nSlot, x, 10, nLevel); }
CPlacement Emblem(int nIndex, int x, int y) { return EmblemPlacement(nIndex, x, y, 0); }

const char* EventName(int nCode)
{
    switch (nCode) {
    case VOCN_LBUTTONDOWN: return "down";
    case VOCN_LBUTTONUP: return "up";
    case VOCN_RBUTTONDOWN: return "right down";
    case VOCN_LBUTTONDBLCLK: return "double click";
    case VOCN_MOUSEMOVE: return "move";
    default: return "event";
    }
}

// An object control reports the object hit (or null), the other the world point.
CString DescribeReport(int nCode, BOOL bObjects, LPARAM lParam)
{
    // The casts to short keep the sign of each coordinate: a low word of 0xFFFB reads as -5, not
    // 65531.
    if (!bObjects)
        return FormatString("%s at (%d, %d)", EventName(nCode), static_cast<short>(LOWORD(lParam)),
                            static_cast<short>(HIWORD(lParam)));
    const auto* pObject = reinterpret_cast<const CVisualObject*>(lParam);
    if (!pObject)
        return FormatString("%s on the panel", EventName(nCode));
    return FormatString("%s on face %d", EventName(nCode), pObject->GetTag(nullptr));
}

} // namespace

BOOL CFacesDialog::CreateBeside(CWnd* pOwner)
{
    // The template holds controls of the visual-object class, so that class must be registered
    // before the dialog is created.
    if (!RegisterVOCtrlClass() || !Create(IDD_GALLERY_FACES, pOwner))
        return FALSE;
    CRect rcOwner;
    pOwner->GetWindowRect(&rcOwner);
    // Moves the dialog 16 pixels to the right of its owner, tops level. The zero size is ignored
    // because of SWP_NOSIZE.
    SetWindowPos(nullptr, rcOwner.right + 16, rcOwner.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CFacesDialog::AttachScene(CVOScene& scene, int nCtrlID, int nPanelGraphic)
{
    // The background is made for the size the scene passes in. The graphic number is captured by
    // value, so the callback does not depend on this call's arguments.
    return scene.AttachControl(m_doc, *this, nCtrlID,
                               [nPanelGraphic](CSize size) { return NewGraphicBackground(size.cx, size.cy, nPanelGraphic); });
}

BOOL CFacesDialog::OnInitDialog()
{
    // Sprites are added only to a scene that found its control; a failure in one scene does not
    // stop the other.
    if (AttachScene(m_faces, IDC_FACES, kFacesPanel))
        m_faces.AddSprites({Face(20, 14, 1), Face(21, 66, 2), Face(22, 118, 1), Face(23, 170, 3), Face(24, 222, 1),
                            Face(25, 274, 2), Face(26, 360, 1)}); // the last one cut by the edge
    if (AttachScene(m_emblems, IDC_EMBLEMS, kEmblemsPanel))
        m_emblems.AddSprites({Emblem(1, 20, 12), Emblem(3, 80, 40), Emblem(5, 140, 16), Emblem(7, 200, 44),
                              Emblem(9, 260, 10), Emblem(11, 320, 38), Emblem(13, 384, 30)});
    return CDialog::OnInitDialog();
}

BOOL CFacesDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word of wParam is the control's ID and the high word the notification code. Commands
    // from other controls go to the base class, so its own handling still works.
    const UINT nID = LOWORD(wParam);
    if (nID != IDC_FACES && nID != IDC_EMBLEMS)
        return CDialog::OnCommand(wParam, lParam);
    SetDlgItemText(IDC_REPORT, DescribeReport(HIWORD(wParam), nID == IDC_FACES, lParam));
    return TRUE;
}

void CFacesDialog::ClickFace()
{
    // x = 228 lies 6 pixels into face 24, which starts at 222 on level 1, and 58 pixels into face
    // 23, which starts at 170 on level 3. Moving either face in OnInitDialog means choosing this
    // point again.
    if (CWnd* pCtrl = GetDlgItem(IDC_FACES))
        pCtrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(228, 50));
}
