/*
 * Points the game and face folders at a temporary directory while a test lives, then puts the
 * previous ones back. The packs have predictable contents, so the bytes read tell which entry they
 * came from.
 */
#include "support/packfixture.h"

#include "gamedata/packstore.h"
#include "gamedata/packtable.h"
#include "platform/core/datapath.h"

PackFolderTest::PackFolderTest() : m_strOldGame(GetGameFolder()), m_strOldFaces(GetFaceFileFolder())
{
    SetDataFolders(m_dir.folder().c_str(), m_dir.folder().c_str());
}

PackFolderTest::~PackFolderTest() { SetDataFolders(m_strOldGame, m_strOldFaces); }

CPackWriter PackFolderTest::MakePack(int count, const std::function<size_t(int)>& size)
{
    CPackWriter writer;
    for (int j = 0; j < count; ++j) {
        std::vector<BYTE> entry(size(j), static_cast<BYTE>(j * 7));
        // Entry 300 starts with 0x2C, 0x01 and is filled with 0x34 (2100 mod 256); an entry of one
        // byte holds only the fill.
        if (entry.size() >= 2) {
            entry[0] = static_cast<BYTE>(j);
            entry[1] = static_cast<BYTE>(j >> 8);
        }
        writer.AddEntry(entry.data(), entry.size());
    }
    return writer;
}

CPackWriter PackFolderTest::MakeSizedPack(int pack)
{
    const int first = GetPackFirstId(pack);
    // j counts from 0 within the pack, while the size table goes by graphic ID, hence first + j.
    return MakePack(GetPackEndId(pack) - first, [first](int j) {
        return static_cast<size_t>(GetImageWidth(first + j) * GetImageHeight(first + j));
    });
}

CPackWriter PackFolderTest::MakeNumberedPalettes()
{
    CPackWriter writer;
    for (int k = 0; k < CPalettePackStore::PALETTE_COUNT; ++k) {
        std::vector<BYTE> entry;
        // Each entry is 1024 bytes; BYTE(k) wraps, so palettes 0 and 256 are equal.
        for (int i = 0; i < 256; ++i) entry.insert(entry.end(), {BYTE(k), BYTE(i), BYTE(255 - i), BYTE(i % 5)});
        writer.AddEntry(entry.data(), entry.size());
    }
    return writer;
}

void PackFolderTest::Write(const std::string& name, const CPackWriter& writer)
{
    ASSERT_TRUE(writer.WriteFile(Path(name).c_str()));
}

void PackFolderTest::Write(const std::string& name, const std::vector<BYTE>& bytes)
{
    WriteFileBytes(Path(name), std::string(bytes.begin(), bytes.end()));
}
