// Dialog templates: the layout of a dialog as a C++ table (caption, styles, size, font and the
// controls with their IDs, classes, texts, styles and rectangles in pixels), registered by ID.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

struct CDialogItemTemplate {
    UINT nID;
    LPCTSTR lpszClass;   // a registered window class name ("Button", "Static", ...)
    LPCTSTR lpszText;
    DWORD dwStyle;       // WS_CHILD is implied
    DWORD dwExStyle;
    RECT rc;             // client pixels of the dialog, exclusive right and bottom
};

struct CDialogTemplate {
    UINT nID;
    LPCTSTR lpszCaption;
    DWORD dwStyle;       // WS_CHILD for dialogs created inside another window, else a pop-up
    DWORD dwExStyle;
    SIZE sizeClient;
    LPCTSTR lpszFontFace; // null: the layer's message-box font
    int nFontHeight;      // LOGFONT height: < 0 character height in pixels; 0 with the default font
    std::vector<CDialogItemTemplate> items;
};

// Adds a template to the registry; FALSE when its ID is taken (the first registration stays).
BOOL RegisterDialogTemplate(const CDialogTemplate* pTemplate);
// Removes a template (tests that register their own); FALSE when none has that ID.
BOOL UnregisterDialogTemplate(UINT nID);
const CDialogTemplate* FindDialogTemplate(UINT nID);
// Every registered template in ID order.
std::vector<const CDialogTemplate*> GetDialogTemplates();

// Checks a template: control IDs unique (except the "unused" IDs 0 and 0xFFFF of static texts),
// rectangles non-empty and inside the client area, class names given. Empty when sound, else the
// first problem found.
CString CheckDialogTemplate(const CDialogTemplate& tmpl);

// Registers a template during static initialisation (for tables defined at namespace scope).
struct CDialogTemplateRegistration {
    explicit CDialogTemplateRegistration(const CDialogTemplate* pTemplate) { RegisterDialogTemplate(pTemplate); }
};
