/*
 * Runs the generator tool on the first call of DemoGame and returns the same folder from then on,
 * as the source of each copy.
 */
#include "support/demogame.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "support/runtool.h"
#include "support/tempdir.h"

const std::string& DemoGame()
{
    // Must stay ahead of s_strGame, whose initialiser uses it.
    static const std::unique_ptr<TempDir> s_pDir = std::make_unique<TempDir>(MemoryTempBase());
    static const std::string s_strGame = [] {
        const std::string game = s_pDir->folder() + "game/";
        EXPECT_EQ(RunTool("quorvel-demo-game", {game}), 0);
        return game;
    }();
    return s_strGame;
}

void CopyDemoGame(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    std::filesystem::copy(DemoGame(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
