/*
 * Looks at the screen and at a process's windows through one Xlib connection, opened by the
 * constructor and closed by the destructor. The other methods use that connection without testing
 * it, so IsOpen has to be true before they are called. Window manager facts come from properties
 * read through ReadProperty, while ProgramWindows walks the window tree recursively.
 */
#include "desktop/xsession.h"

#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A property's items; empty when the window lacks it or it has another type or format.
template <typename T>
std::vector<T> ReadProperty(Display* pDisplay, Window id, const char* pszName, Atom type)
{
    Atom actualType = 0;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    const Atom property = XInternAtom(pDisplay, pszName, False);
    // The length counts 32-bit units, so at most the first 1024 items are read. A property of
    // another type still reports success, with its real type and no items, which is why the type
    // is checked again below.
    if (XGetWindowProperty(pDisplay, id, property, 0, 1024, False, type, &actualType, &nFormat, &nItems, &nAfter,
                           &pData) != Success || !pData)
        return {};
    // Xlib allocated the data; the owner releases it on both returns below.
    std::unique_ptr<unsigned char, int (*)(void*)> data(pData, XFree);
    if (actualType != type || nFormat != 32) return {};
    const auto* pItems = reinterpret_cast<const unsigned long*>(pData); // format 32 arrives as longs
    return std::vector<T>(pItems, pItems + nItems);
}

// Windows of the editor come and go while the test looks at them: a request about one that has
// gone fails, and the caller sees the failure, instead of Xlib ending the test program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

} // namespace

CXSession::CXSession(const std::string& strDisplay) : m_pDisplay(XOpenDisplay(strDisplay.c_str()))
{
    // The handler belongs to the whole process, not to this connection. Xlib's default one prints
    // the error and exits.
    XSetErrorHandler(IgnoreXError);
}

CXSession::~CXSession()
{
    if (m_pDisplay) XCloseDisplay(m_pDisplay);
}

CRgbImage CXSession::GrabScreen() const
{
    CRgbImage image;
    const Window root = DefaultRootWindow(m_pDisplay);
    XWindowAttributes attributes;
    XGetWindowAttributes(m_pDisplay, root, &attributes);
    XImage* pImage = XGetImage(m_pDisplay, root, 0, 0, static_cast<unsigned>(attributes.width),
                               static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // A failed grab gives a 0 × 0 image, which ComparePixels reports as different from a real
    // screen.
    if (!pImage) return image;
    image.cx = attributes.width;
    image.cy = attributes.height;
    image.pixels.resize(static_cast<size_t>(image.cx) * image.cy);
    // XGetPixel hides the server's byte order and padding; the mask drops whatever lies above the
    // 24 colour bits.
    for (int y = 0; y < image.cy; ++y)
        for (int x = 0; x < image.cx; ++x)
            image.pixels[static_cast<size_t>(y) * image.cx + x] = XGetPixel(pImage, x, y) & 0xFFFFFF;
    XDestroyImage(pImage);
    return image;
}

std::vector<CXWindow> CXSession::ProgramWindows(pid_t pid) const
{
    std::vector<CXWindow> windows;
    CollectWindows(DefaultRootWindow(m_pDisplay), pid, windows);
    return windows;
}

void CXSession::CollectWindows(XWindowId parent, pid_t pid, std::vector<CXWindow>& windows) const
{
    Window root = 0, up = 0;
    Window* pChildren = nullptr;
    unsigned int nChildren = 0;
    if (!XQueryTree(m_pDisplay, parent, &root, &up, &pChildren, &nChildren)) return;
    // XQueryTree lists children in stacking order, bottom first, and the results keep that order.
    for (unsigned int i = 0; i < nChildren; ++i) {
        const Window child = pChildren[i];
        XWindowAttributes attributes;
        // The child may have been destroyed since the tree was queried.
        if (!XGetWindowAttributes(m_pDisplay, child, &attributes)) continue;
        // A window without the property reads as 0, which matches no editor process. A window that
        // does match is not searched further, so its own child windows are left out.
        if (ReadCardinal(child, "_NET_WM_PID", 0) != static_cast<unsigned long>(pid)) {
            CollectWindows(child, pid, windows); // a window manager's frame holds its client
            continue;
        }
        int x = 0, y = 0;
        Window unused = 0;
        // The attributes give a position relative to the parent, which may be a frame, so the
        // window's origin is translated to the root.
        XTranslateCoordinates(m_pDisplay, child, root, 0, 0, &x, &y, &unused);
        windows.push_back({child, CRect(x, y, x + attributes.width, y + attributes.height),
                           attributes.map_state == IsViewable});
    }
    if (pChildren) XFree(pChildren);
}

unsigned long CXSession::ReadCardinal(XWindowId id, const char* pszProperty, unsigned long nDefault) const
{
    const auto values = ReadProperty<unsigned long>(m_pDisplay, id, pszProperty, XA_CARDINAL);
    return values.empty() ? nDefault : values.front();
}

bool CXSession::HasWindowManager() const
{
    const Window root = DefaultRootWindow(m_pDisplay);
    const auto check = ReadProperty<Window>(m_pDisplay, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && check.front() != 0;
}

bool CXSession::GetSizeLimits(XWindowId id, CSize& min, CSize& max) const
{
    XSizeHints hints{};
    long nSupplied = 0;
    // Both limits must be present; otherwise min and max keep the caller's values.
    if (!XGetWMNormalHints(m_pDisplay, id, &hints, &nSupplied) || !(hints.flags & PMinSize) || !(hints.flags & PMaxSize))
        return false;
    min = CSize(hints.min_width, hints.min_height);
    max = CSize(hints.max_width, hints.max_height);
    return true;
}

std::vector<std::string> CXSession::GetAllowedActions(XWindowId id) const
{
    std::vector<std::string> names;
    for (Atom action : ReadProperty<Atom>(m_pDisplay, id, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char* pszName = XGetAtomName(m_pDisplay, action);
        // An atom without a name still adds an empty string, so the result has one entry per atom.
        names.emplace_back(pszName ? pszName : "");
        if (pszName) XFree(pszName);
    }
    return names;
}

XWindowId CXSession::GetTransientFor(XWindowId id) const
{
    Window owner = 0;
    return XGetTransientForHint(m_pDisplay, id, &owner) ? owner : 0;
}

void CXSession::RequestClose(XWindowId id) const
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = id;
    ev.xclient.message_type = XInternAtom(m_pDisplay, "_NET_CLOSE_WINDOW", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = CurrentTime;
    ev.xclient.data.l[1] = 2; // from a pager or taskbar: the user's own request
    // Window managers listen for such requests on the root window with these two masks, so the
    // event goes there and names its window inside.
    XSendEvent(m_pDisplay, DefaultRootWindow(m_pDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    // Pushes the request out of Xlib's buffer without waiting for an answer; the window may still
    // exist on return.
    XFlush(m_pDisplay);
}
