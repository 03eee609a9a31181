// A game folder in a temporary directory with packs written by CPackWriter; the data-location
// setting points at it for the fixture's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/packwriter.h"
#include "platform/core/cstring.h"
#include "support/tempdir.h"

class PackFolderTest : public ::testing::Test {
protected:
    PackFolderTest();
    ~PackFolderTest() override;

    // A pack of count entries; entry j has size(j) bytes, the first two holding j (little-endian)
    // and the rest (j * 7) & 0xFF.
    static CPackWriter MakePack(int count, const std::function<size_t(int)>& size);
    // MakePack with the size table's sizes for the pack's graphic IDs.
    static CPackWriter MakeSizedPack(int pack);
    // A palette pack of the game's 391 palettes: colour i of palette k is (k mod 256, i, 255 - i)
    // with flags i % 5.
    static CPackWriter MakeNumberedPalettes();
    void Write(const std::string& name, const CPackWriter& writer);
    void Write(const std::string& name, const std::vector<BYTE>& bytes);
    std::string Path(const std::string& name) const { return m_dir.file(name); }

    // The entry number a pixel block starts with (see MakePack).
    static int EntryTag(const BYTE* bits) { return bits[0] | (bits[1] << 8); }

private:
    TempDir m_dir;
    CString m_strOldGame;
    CString m_strOldFaces;
};
