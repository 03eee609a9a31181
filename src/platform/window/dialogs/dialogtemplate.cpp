/*
 * Maps IDs to dialog templates and checks a template's layout. The registry stores pointers, not
 * copies, so a template must stay alive while it is registered. Checking is separate: registration
 * accepts a template without validating it.
 */
#include "platform/window/dialogs/dialogtemplate.h"

#include <map>
#include <set>

namespace {

std::map<UINT, const CDialogTemplate*>& Registry()
{
    // Created on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::map<UINT, const CDialogTemplate*> s_registry;
    return s_registry;
}

bool IsUnusedID(UINT nID) { return nID == 0 || nID == 0xFFFF; }

// Reports only the first problem, or an empty string. Right and bottom are exclusive, so in a
// client area 200 wide a control may end at 200 but not at 201.
CString ItemProblem(const CDialogTemplate& tmpl, const CDialogItemTemplate& item)
{
    CString str;
    const RECT& rc = item.rc;
    if (!item.lpszClass || !*item.lpszClass)
        str.Format("template %u: control %u has no class", tmpl.nID, item.nID);
    else if (rc.right <= rc.left || rc.bottom <= rc.top)
        str.Format("template %u: control %u has an empty rectangle", tmpl.nID, item.nID);
    else if (rc.left < 0 || rc.top < 0 || rc.right > tmpl.sizeClient.cx || rc.bottom > tmpl.sizeClient.cy)
        str.Format("template %u: control %u lies outside the dialog", tmpl.nID, item.nID);
    return str;
}

} // namespace

BOOL RegisterDialogTemplate(const CDialogTemplate* pTemplate)
{
    // emplace leaves an existing entry alone and reports false; a null template is refused before
    // its ID is read.
    return pTemplate && Registry().emplace(pTemplate->nID, pTemplate).second;
}

BOOL UnregisterDialogTemplate(UINT nID) { return Registry().erase(nID) != 0; }

const CDialogTemplate* FindDialogTemplate(UINT nID)
{
    auto it = Registry().find(nID);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const CDialogTemplate*> GetDialogTemplates()
{
    std::vector<const CDialogTemplate*> all;
    for (const auto& [nID, pTemplate] : Registry()) all.push_back(pTemplate);
    return all;
}

CString CheckDialogTemplate(const CDialogTemplate& tmpl)
{
    CString str;
    if (tmpl.sizeClient.cx <= 0 || tmpl.sizeClient.cy <= 0) {
        str.Format("template %u has an empty client area", tmpl.nID);
        return str;
    }
    std::set<UINT> ids;
    for (const CDialogItemTemplate& item : tmpl.items) {
        str = ItemProblem(tmpl, item);
        if (!str.IsEmpty()) return str;
        // A failed insert means the ID was seen before. Unused IDs skip the set, so they may
        // repeat.
        if (!IsUnusedID(item.nID) && !ids.insert(item.nID).second) {
            str.Format("template %u: control ID %u is used twice", tmpl.nID, item.nID);
            return str;
        }
    }
    return str;
}
