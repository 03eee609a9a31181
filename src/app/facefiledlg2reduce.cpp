// CFaceFileDlg2: the reduction of the picture of face-file mode, changed by one step with "-" and
// "+" or by Ctrl + wheel over the picture (through the main window).
#include "app/facefiledlg2.h"

#include <algorithm>

#include "app/orvoview.h"
#include "app/resources/facefiletemplate.h"
#include "facedata/reductionfactor.h"
#include "platform/window/system/messages.h"

BOOL CFaceFileDlg2::ChangeReduction(int nSteps)
{
    COrvoView* pView = GetView();
    const auto crop = pView ? pView->GetCrop() : std::nullopt;
    CPoint ptCrop;
    if (!IsFaceFileMode() || !crop || !crop->GetPosition(ptCrop))
        return FALSE;
    const int nReduction = std::clamp(m_nReduction + nSteps, 1, GetMaxReduction(m_picture.nWidth, m_picture.nHeight));
    if (nReduction == m_nReduction)
        return FALSE;
    CDIB* pPicture = MakePicture(m_picture, nReduction);
    if (!pPicture)
        return FALSE;
    ptCrop = RescaleCropPosition(ptCrop, m_nReduction, nReduction);
    m_nReduction = nReduction;
    ShowPicture(pPicture);
    // Asked again: the crop objects keep the new picture's size.
    if (auto newCrop = pView->GetCrop())
        newCrop->MoveTo(ptCrop);
    pView->ScrollToCrop();
    UpdateTitle();
    return TRUE;
}

BOOL CFaceFileDlg2::TranslateReductionKey(const MSG* pMsg)
{
    if (pMsg->message != WM_CHAR || (pMsg->wParam != '-' && pMsg->wParam != '+'))
        return FALSE;
    const CWnd* pName = GetDlgItem(IDC_FF_NAME);
    if ((pName && pMsg->hwnd == pName->m_hWnd) || !IsFaceFileMode())
        return FALSE;
    ChangeReduction(pMsg->wParam == '-' ? 1 : -1);
    return TRUE;
}

BOOL CFaceFileDlg2::PreTranslateMessage(MSG* pMsg)
{
    return TranslateReductionKey(pMsg) || CGameDlgEx::PreTranslateMessage(pMsg);
}
