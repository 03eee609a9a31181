// The editor's entry: the one application object, the program's icon and the window system's main.
#include "app/appicon.h"
#include "app/quorvelapp.h"
#include "platform/script/appmain.h"
#include "platform/window/system/toplevel.h"

namespace {

CQuorvelApp theApp;

} // namespace

int main(int argc, char** argv)
{
    SetApplicationIcon(g_adwAppIcon, APP_ICON_SIDE, APP_ICON_SIDE);
    return AfxWinMain(argc, argv);
}
