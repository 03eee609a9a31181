// Styles, messages, structures and notifications of the common controls: list view, tab control,
// progress bar, tool tips and the notifications they share.
#pragma once

#include "platform/core/types.h"
#include "platform/window/system/handle.h"

using DWORD_PTR = std::uintptr_t;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

constexpr const char* WC_LISTVIEW = "SysListView32";
constexpr const char* WC_TABCONTROL = "SysTabControl32";
constexpr const char* PROGRESS_CLASS = "msctls_progress32";
constexpr const char* TOOLTIPS_CLASS = "tooltips_class32";

// Notifications shared by the common controls (WM_NOTIFY codes).
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
// Negative numbers in an unsigned type: -3 is 0xFFFFFFFD in 32 bits. Compare codes with these
// constants; a test for "less than zero" can never hold.
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
constexpr UINT NM_SETFOCUS = static_cast<UINT>(-7);
constexpr UINT NM_KILLFOCUS = static_cast<UINT>(-8);

// ---- List view -----------------------------------------------------------------------------------
constexpr DWORD LVS_ICON = 0x0000;
// The view is a number in the low two bits, not a set of flags: LVS_LIST equals LVS_REPORT |
// LVS_SMALLICON. Apply LVS_TYPEMASK before comparing.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_LIST = 0x0003;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_SHAREIMAGELISTS = 0x0040;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Bits for LVITEM::mask: the fields that are valid when setting an item, or wanted when reading
// one.
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// Moves an index into bits 12 to 15: 2 becomes 0x2000. Only 0 to 15 fit; 16 gives 0x10000, outside
// LVIS_STATEIMAGEMASK.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }
// The inverse drops the other state bits first: 0x2003, selected and focused, gives 2.
constexpr UINT STATEIMAGEMASKTOINDEX(UINT s) { return (s & LVIS_STATEIMAGEMASK) >> 12; }

constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;

// Zero sets no condition; the other bits narrow the search of LVM_GETNEXTITEM.
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;
constexpr UINT LVNI_ABOVE = 0x0100;
constexpr UINT LVNI_BELOW = 0x0200;

constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;
// Alignment is a number too, and left is zero: compare fmt & LVCFMT_JUSTIFYMASK with LVCFMT_LEFT
// instead of testing for a bit.
constexpr int LVCFMT_JUSTIFYMASK = 0x0003;

constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;

// Parts of a row for LVM_GETITEMRECT, passed in the left field of the rectangle that receives the
// answer.
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr int LVIR_SELECTBOUNDS = 3;

constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEMICON = 0x0002;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
// Any part of an item: 0x0002 | 0x0004 | 0x0008 = 0x000E.
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
constexpr UINT LVHT_ABOVE = 0x0010;
constexpr UINT LVHT_BELOW = 0x0020;

// Messages are offsets from this base, with gaps between them: LVM_GETITEMTEXT is 0x1000 + 45 =
// 0x102D.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEM = LVM_FIRST + 5;
constexpr UINT LVM_SETITEM = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;
constexpr UINT LVM_SETCOLUMN = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 45;
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 46;
constexpr UINT LVM_SETITEMCOUNT = LVM_FIRST + 47;
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;

// Serves both reading and writing. LVM_GETITEMTEXT takes the row in wParam and uses iSubItem,
// pszText and cchTextMax from here.
struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    // Only bits set here are changed: state LVIS_SELECTED with a mask of LVIS_SELECTED |
    // LVIS_FOCUSED selects the item and takes its focus away.
    UINT stateMask;
    LPSTR pszText;   // UTF-8
    int cchTextMax;  // bytes of pszText, with the terminator
    int iImage;
    LPARAM lParam;
};
using LPLVITEM = LVITEM*;

struct LVCOLUMN {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    // Counts only when the text is read: the size of the buffer at pszText.
    int cchTextMax;
    int iSubItem;
};
using LPLVCOLUMN = LVCOLUMN*;

struct LVHITTESTINFO {
    // The caller fills in the point, in client coordinates; LVM_HITTEST writes the fields below
    // it.
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};

// Sorting: negative when the first item's data comes first.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// Codes count downwards from -100: LVN_ITEMCHANGED is -101, LVN_COLUMNCLICK -108.
constexpr UINT LVN_FIRST = static_cast<UINT>(-100);
constexpr UINT LVN_ITEMCHANGING = LVN_FIRST - 0;
constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr UINT LVN_DELETEITEM = LVN_FIRST - 3;
constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;
constexpr UINT LVN_KEYDOWN = LVN_FIRST - 55;

// LVN_ITEMCHANGED, LVN_COLUMNCLICK and the other item notifications.
struct NMLISTVIEW {
    // Must stay first: WM_NOTIFY delivers a pointer to the NMHDR, and the receiver casts it to
    // this structure once it knows the code.
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    // A state bit set in uNewState but not here has just been gained; the reverse has just been
    // lost.
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CLICK and NM_DBLCLK of a list view.
struct NMITEMACTIVATE {
    // The fields up to lParam match NMLISTVIEW in order and type, with the key flags added at the
    // end; keep both in step.
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};

// ---- Tab control ---------------------------------------------------------------------------------
constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
constexpr DWORD TCS_FIXEDWIDTH = 0x0400;

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
// Not interchangeable with the list view bits: the parameter is 0x0008 here, but LVIF_PARAM is
// 0x0004.
constexpr UINT TCIF_PARAM = 0x0008;

// There is no index field as in LVITEM; the tab's index travels in wParam of the message.
struct TCITEM {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

// Lies above the list view's messages, the highest of which here is 0x1000 + 50 = 0x1032.
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_HITTEST = TCM_FIRST + 13;
// Converts both ways between the tab control's window rectangle and its display area; wParam
// chooses the direction.
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
constexpr UINT TCM_SETITEMSIZE = TCM_FIRST + 41;
constexpr UINT TCM_GETCURFOCUS = TCM_FIRST + 47;

constexpr UINT TCN_FIRST = static_cast<UINT>(-550);
constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
// Sent before the selection moves, so the parent can refuse it; TCN_SELCHANGE follows once it has
// moved.
constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;

// ---- Progress bar --------------------------------------------------------------------------------
constexpr DWORD PBS_SMOOTH = 0x01; // one continuous fill instead of blocks
// These numbers have a meaning only for their own window class: 0x0401 is also TTM_ACTIVATE, so a
// message sent to the wrong control is taken for another.
constexpr UINT PBM_SETRANGE = 0x0401;
constexpr UINT PBM_SETPOS = 0x0402;
constexpr UINT PBM_DELTAPOS = 0x0403;
constexpr UINT PBM_SETSTEP = 0x0404;
constexpr UINT PBM_STEPIT = 0x0405;
// Takes the limits as full integers in wParam and lParam, where PBM_SETRANGE packs two 16-bit
// values into lParam.
constexpr UINT PBM_SETRANGE32 = 0x0406;
constexpr UINT PBM_GETRANGE = 0x0407;
constexpr UINT PBM_GETPOS = 0x0408;

struct PBRANGE {
    int iLow;
    int iHigh;
};

// ---- Tool tips -----------------------------------------------------------------------------------
constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;

constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;

// The text pointer that makes the tool tip ask its owner with TTN_NEEDTEXT.
#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPSTR>(static_cast<INT_PTR>(-1)))

// A tool is known by hwnd and uId together; deleting it or changing its text needs the same pair
// it was added with.
struct TOOLINFO {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;      // the window that holds the tool
    UINT_PTR uId;   // with TTF_IDISHWND: the tool's window handle
    RECT rect;      // without TTF_IDISHWND: the tool's area in hwnd's client coordinates
    HINSTANCE hinst;
    // May hold LPSTR_TEXTCALLBACK, which is a marker and not an address: compare before reading
    // through it.
    LPSTR lpszText;
    LPARAM lParam;
};

constexpr UINT TTM_ACTIVATE = 0x0401;
constexpr UINT TTM_SETDELAYTIME = 0x0403;
constexpr UINT TTM_ADDTOOL = 0x0404;
constexpr UINT TTM_DELTOOL = 0x0405;
constexpr UINT TTM_RELAYEVENT = 0x0407;
constexpr UINT TTM_GETTOOLCOUNT = 0x040D;
constexpr UINT TTM_POP = 0x041C;
constexpr UINT TTM_UPDATETIPTEXT = 0x040C;

constexpr UINT TTDT_AUTOMATIC = 0;
constexpr UINT TTDT_RESHOW = 1;
constexpr UINT TTDT_AUTOPOP = 2;
constexpr UINT TTDT_INITIAL = 3;

// The codes run down to -522 and so stay clear of the tab control's, which start at -550.
constexpr UINT TTN_FIRST = static_cast<UINT>(-520);
constexpr UINT TTN_NEEDTEXT = TTN_FIRST - 0;
constexpr UINT TTN_SHOW = TTN_FIRST - 1;
constexpr UINT TTN_POP = TTN_FIRST - 2;

// TTN_NEEDTEXT: the owner fills szText (up to 79 bytes) or points lpszText at its text.
struct NMTTDISPINFO {
    NMHDR hdr;
    // Text outside szText must outlive the owner's handler, since the tool tip reads it after the
    // handler returns.
    LPSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
using TOOLTIPTEXT = NMTTDISPINFO;
