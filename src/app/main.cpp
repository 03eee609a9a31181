// The editor's entry: the one application object and the window system's main.
#include "app/quorvelapp.h"
#include "platform/script/appmain.h"

namespace {

CQuorvelApp theApp;

} // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
