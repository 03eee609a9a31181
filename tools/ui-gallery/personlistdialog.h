// CPersonListDialog: the demo game's persons from the scenario in a record list under coloured tabs
// that choose its column set; rows with check boxes, one ticked and one crossed (locked). A click on
// a column header sorts by that column. Closing it ends the gallery.
#pragma once

#include <memory>

#include "gamedata/orvodata.h"
#include "personcatalogue.h"
#include "platform/window/dialogs/dialog.h"
#include "ui/colortabctrl.h"
#include "ui/gamerecordlistctrl.h"

class CHeadlessBackend;

class CPersonListDialog : public CDialog {
public:
    CPersonListDialog();
    ~CPersonListDialog() override { DestroyWindow(); }

    // Creates the dialog owned by pOwner with its top-left corner at ptScreen.
    BOOL CreateAt(CWnd* pOwner, CPoint ptScreen);
    // Clicks the header of the first ability column, as the user would.
    void ClickAbilityHeader(CHeadlessBackend& backend);

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnCancel() override { DestroyWindow(); }
    void OnDestroy() override;

private:
    void CreateTabs();
    void CreateList();

    COrvoData m_data; // the active game data, which the person table is looked up in
    CPersonCatalogue m_catalogue;
    std::unique_ptr<CColorTabCtrl> m_pTabs;
    CGameRecordListCtrl m_list;
    CPtrList m_listPersons; // records of the game tables
};
