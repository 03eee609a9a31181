// quorvel-demo-game FOLDER: writes a synthetic game folder for trying and testing the editor.
#include <cstdio>
#include <filesystem>

#include "demogame.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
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
