// quorvel-demo-game FOLDER: writes a synthetic game folder for trying and testing the editor.
// quorvel-demo-game --icon-png FILE / --icon-source FILE: the program's icon, painted as the demo
// portraits are.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "appicon.h"
#include "demogame.h"

int main(int argc, char** argv)
{
    if (argc == 3 && (std::strcmp(argv[1], "--icon-png") == 0 || std::strcmp(argv[1], "--icon-source") == 0)) {
        const bool bPng = std::strcmp(argv[1], "--icon-png") == 0;
        if (bPng ? WriteAppIconPng(argv[2]) : WriteAppIconSource(argv[2])) return 0;
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n       %s --icon-png FILE | --icon-source FILE\n", argv[0], argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (!GenerateDemoGame(argv[1])) {
        std::fprintf(stderr, "%s: cannot write the demo game into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
