/*
 * Registers one static template and then looks its ID up again; comparing addresses makes the
 * result FALSE if the ID leads to a different template.
 */
#include "ui/progresstemplate.h"

#include "platform/window/controls/commondefs.h"
#include "platform/window/dialogs/dialogcodes.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/styles.h"

namespace {

const CDialogTemplate kProgressTemplate{
    IDD_PROGRESS, "", WS_POPUP | WS_VISIBLE | DS_MODALFRAME, 0, {176, 28}, nullptr, 0,
    {{IDC_PROGRESS_BAR, "msctls_progress32", "", WS_VISIBLE | PBS_SMOOTH, 0, {6, 6, 170, 22}}}};

} // namespace

BOOL RegisterProgressTemplate()
{
    RegisterDialogTemplate(&kProgressTemplate);
    return FindDialogTemplate(IDD_PROGRESS) == &kProgressTemplate;
}
