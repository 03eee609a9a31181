#include "support/bmpforms.h"

#include <cstring>

#include "support/picturebytes.h"

namespace {

// The fixtures' colours: blue, green, red.
constexpr BYTE COLOURS[6][3] = {{0x0A, 0x1E, 0xC8}, {0x28, 0xB4, 0x14}, {0xDC, 0x19, 0x0F},
                                {0x64, 0xF0, 0xFA}, {0x80, 0x80, 0x80}, {0xFF, 0x00, 0xFF}};

int HexDigit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// An 8-bit picture of the first nColours fixture colours (the rest black), from rows of one hex
// digit per index, top row first.
DecodedPicture Indexed(const std::vector<std::string>& rowsTopFirst, int nColours)
{
    DecodedPicture picture;
    const int h = static_cast<int>(rowsTopFirst.size()), w = static_cast<int>(rowsTopFirst[0].size());
    const size_t nStride = ResetPictureRows(picture, 8, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.rows[nStride * static_cast<size_t>(h - 1 - y) + static_cast<size_t>(x)] =
                static_cast<BYTE>(HexDigit(rowsTopFirst[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    for (int k = 0; k < nColours; ++k)
        picture.table[k] = {COLOURS[k][0], COLOURS[k][1], COLOURS[k][2], 0};
    return picture;
}

// A 24-bit picture from rows of blue-green-red triples in hex, top row first.
DecodedPicture TrueColour(const std::vector<std::string>& rowsTopFirst)
{
    DecodedPicture picture;
    const int h = static_cast<int>(rowsTopFirst.size());
    const int w = static_cast<int>(HexBytes(rowsTopFirst[0]).size() / 3);
    const size_t nStride = ResetPictureRows(picture, 24, w, h);
    for (int y = 0; y < h; ++y) {
        const std::string row = HexBytes(rowsTopFirst[static_cast<size_t>(y)]);
        std::memcpy(picture.rows.data() + nStride * static_cast<size_t>(h - 1 - y), row.data(), row.size());
    }
    return picture;
}

BmpFields Fields(DWORD nInfoSize, LONG w, LONG h, WORD nBitCount, DWORD nCompression = BI_RGB, DWORD nColoursUsed = 0,
                 std::vector<DWORD> masks = {})
{
    return {nInfoSize, w, h, nBitCount, nCompression, nColoursUsed, std::move(masks)};
}

const std::vector<DWORD> BGRA_MASKS = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

// Pixel bytes, bottom row first, shared by forms that differ only in their headers.
const char ONE_BIT[] = "D7000000 48FFFFFF B0000000";  // the last bits of each row's byte past the width
const char FOUR_BITS[] = "43215E00 59F10E00 01234F00";
// A copy of three (padded), a run, end of line, a run, a delta over the rest of the row and into
// the next, a run, end of picture.
const char RLE8_CODES[] = "0003 010305 00 0204 0000 0105 0002 0201 0203 0001";

} // namespace

std::string HexBytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ')
            continue;
        bytes += static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]));
        ++i;
    }
    return bytes;
}

std::string FixtureTable(int nEntries, int nEntrySize)
{
    std::string table;
    for (int k = 0; k < nEntries; ++k) {
        for (int c = 0; c < 3; ++c)
            table += static_cast<char>(k < 6 ? COLOURS[k][c] : 0);
        if (nEntrySize == 4)
            table += '\0';
    }
    return table;
}

std::vector<BmpFormFixture> MakeBmpFormFixtures()
{
    const DecodedPicture oneBit = Indexed({"10110", "01001", "11010"}, 2);
    const DecodedPicture fourBits = Indexed({"01234", "59F10", "43215"}, 6);  // 9 and F past the table: black
    const DecodedPicture rle8 = Indexed({"00033", "50000", "13544"}, 6);
    const DecodedPicture opaque32 = TrueColour({"000000 FFFFFF 0AC81E", "010203 FA8000 070809"});
    return {
        {"1-bit", BmpFile(Fields(40, 5, 3, 1), FixtureTable(2), HexBytes(ONE_BIT)), oneBit},
        {"2-bit", BmpFile(Fields(40, 5, 3, 2), FixtureTable(4), HexBytes("5FBFEEEE E4400000 1B000000")),
         Indexed({"01230", "32101", "11332"}, 4)},
        {"4-bit-6-colours", BmpFile(Fields(40, 5, 3, 4, BI_RGB, 6), FixtureTable(6), HexBytes(FOUR_BITS)), fourBits},
        {"rle8", BmpFile(Fields(40, 5, 3, 8, BI_RLE8, 6), FixtureTable(6), HexBytes(RLE8_CODES)), rle8},
        // A copy of five (padded), end of line, a run of two alternating indices, end of line, a
        // delta, a run, end of picture.
        {"rle4",
         BmpFile(Fields(40, 5, 3, 4, BI_RLE4, 6), FixtureTable(6), HexBytes("0005 123450 00 0000 0345 0000 0002 0100 0412 0001")),
         Indexed({"01212", "45400", "12345"}, 6)},
        // 5-5-5: the top bit is not a channel.
        {"16-bit", BmpFile(Fields(40, 3, 2, 16), "", HexBytes("007CE0031F000000 2F40FF7F00800000")),
         TrueColour({"7B0884 FFFFFF 000000", "0000FF 00FF00 FF0000"})},
        {"16-bit-565-masks-after-header",
         BmpFile(Fields(40, 3, 2, 16, BI_BITFIELDS, 0, {0xF800, 0x07E0, 0x001F}), "",
                 HexBytes("00F8E0071F000000 0F842000FFFF0000")),
         TrueColour({"7B8284 000400 FFFFFF", "0000FF 00FF00 FF0000"})},
        {"16-bit-4444-alpha-masks-after-header",
         BmpFile(Fields(40, 3, 2, 16, BI_ALPHABITFIELDS, 0, {0x0F00, 0x00F0, 0x000F, 0xF000}), "",
                 HexBytes("00FFFF8FFF0F0000 23F1804F0FF00000")),
         TrueColour({"332211 002444 FF0000", "0000FF 888888 000000"})},
        // The fourth byte is not alpha.
        {"32-bit", BmpFile(Fields(40, 3, 2, 32), "", HexBytes("010203FF FA800000 07080911 00000080 FFFFFF00 0AC81E7F")),
         opaque32},
        // Red in the low ten bits, then green, then blue; the top two bits are no channel.
        {"32-bit-10-bit-channels-v2-header",
         BmpFile(Fields(52, 3, 2, 32, BI_BITFIELDS, 0, {0x000003FF, 0x000FFC00, 0x3FF00000}), "",
                 HexBytes("FF030000 00FC0F00 0000F03F FF034800 000000C0 020C1000")),
         TrueColour({"0180FF 000000 000100", "0000FF 00FF00 FF0000"})},
        {"32-bit-alpha-v4-header",
         BmpFile(Fields(108, 3, 2, 32, BI_BITFIELDS, 0, BGRA_MASKS), "",
                 HexBytes("C86432FF C8643280 FFFFFF00 0A141EFF FFFFFFFF 00000000")),
         TrueColour({"0A141E FFFFFF 000000", "C86432 643219 000000"})},
        {"32-bit-unset-alpha-v5-header",
         BmpFile(Fields(124, 3, 2, 32, BI_BITFIELDS, 0, BGRA_MASKS), "",
                 HexBytes("01020300 FA800000 07080900 00000000 FFFFFF00 0AC81E00")),
         opaque32},
        {"os2-1-8-bit",
         BmpFile(Fields(12, 5, 3, 8), FixtureTable(256, 3),
                 HexBytes("0101030302AAAAAA 0302010001AAAAAA 0001020300AAAAAA")),
         Indexed({"01230", "32101", "11332"}, 6)},
        {"os2-1-1-bit", BmpFile(Fields(12, 5, 3, 1), FixtureTable(2, 3), HexBytes(ONE_BIT)), oneBit},
        {"os2-2-4-bit", BmpFile(Fields(64, 5, 3, 4, BI_RGB, 6), FixtureTable(6), HexBytes(FOUR_BITS)), fourBits},
        {"os2-2-rle8", BmpFile(Fields(64, 5, 3, 8, BI_RLE8, 6), FixtureTable(6), HexBytes(RLE8_CODES)), rle8},
        {"os2-2-16-byte-header-24-bit",
         BmpFile(Fields(16, 3, 2, 24), "", HexBytes("0000FF00FF00FF0000000000 0A141EFFFFFF000000000000")),
         TrueColour({"0A141E FFFFFF 000000", "0000FF 00FF00 FF0000"})},
    };
}
