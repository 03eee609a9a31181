// The program's document: start-up preparation of the game data, the system file questions, the
// face backup, the background picture and the close check.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/orvodoc.h"
#include "app/orvodochost.h"
#include "facedata/facelayout.h"
#include "facedata/faceprogress.h"
#include "gamedata/gametables.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "gamedata/systemfile.h"
#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "platform/core/datapath.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/frame.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"
#include "support/modalscript.h"
#include "support/packfixture.h"
#include "support/scopedenv.h"
#include "support/uidriver.h"

namespace {

// The length is given because the text holds zero bytes, at which a plain literal would end. Bytes
// 4 and 5 are the low and high version bytes that WriteSystemFile replaces.
const std::string kNewSystemFileStart("AMBR\x04\0\0\0\x0C\0\0\0\0\0\0\0\0\0\0\0\x0C\0\0\0", 24);
const char kVersionQuestion[] = "システムデータのバージョンが違います(3->4)\nシステムファイルを削除しますか？";

// Records what the document asks of the program.
class CTestHost : public COrvoDocHost, public CFaceProgress {
public:
    // The host is its own progress, so one object records both the closing of dialogs and the
    // backup's steps.
    CFaceProgress* GetBackupProgress() override { return this; }
    void CloseDialogs() override { ++m_nCloseDialogs; }
    void Begin(int nUpper) override { m_nUpper = nUpper; }
    void SetPos(int nPos) override { m_nPos = nPos; }
    void End() override { ++m_nEnds; }

    int m_nCloseDialogs = 0;
    // -1 means that Begin was not called, which 0 could not tell apart from a call.
    int m_nUpper = -1;
    int m_nPos = -1;
    int m_nEnds = 0;
};

// The document is constructed before SetUp runs, so nothing is prepared until a test calls
// OnNewDocument. Tests that loop over cases call PrepareGame again for each, since SetUp runs once
// per test; the counters of m_host are not reset by it.
class OrvoDocTest : public PackFolderTest {
protected:
    void SetUp() override { PrepareGame(); }
    // A game folder with palettes and a face backup, and fresh tables, stores and dialog script.
    void PrepareGame()
    {
        ResetGameTables();
        // Drops queued answers and recorded boxes, so one case's leftovers do not reach the next.
        ResetDialogScript();
        GetPalettePackStore().FreeBuffer();  // the palette pack is read once per store
        Write("P_MAIN.VX", MakeNumberedPalettes());
        MakeSparseFile("FACES.VX", FACE_BACKUP_SIZE);
        COrvoDoc::SetHost(&m_host);
    }
    void TearDown() override
    {
        // The host pointer is static and would outlive m_host, which goes with the fixture.
        COrvoDoc::SetHost(nullptr);
        ResetDialogScript();
    }
    void MakeSparseFile(const std::string& name, long long nSize)
    {
        WriteFileBytes(Path(name), "");
        // Growing the file fills it with zeros without writing them; a size of 0 leaves it empty,
        // which one case uses as a wrong length.
        std::filesystem::resize_file(Path(name), static_cast<std::uintmax_t>(nSize));
    }
    // A system file of the version with its size field and no persons.
    void WriteSystemFile(BYTE nVersionLow, BYTE nVersionHigh)
    {
        std::string bytes = kNewSystemFileStart;
        bytes[4] = static_cast<char>(nVersionLow);
        bytes[5] = static_cast<char>(nVersionHigh);
        WriteFileBytes(Path(SYSTEM_FILE_NAME), bytes + std::string(SYSTEM_FILE_SIZE - SYSTEM_FILE_HEADER_SIZE, '\0'));
    }
    std::string SystemFileStart() { return ReadFileBytes(Path(SYSTEM_FILE_NAME)).substr(0, 24); }

    CUiDriver m_driver;  // message boxes are recorded on the headless screen
    CTestHost m_host;
    COrvoDoc m_doc;
};

TEST_F(OrvoDocTest, NewDocumentPreparesTheGameData)
{
    // Palette entry k: bytes k, 0, then 7k: colour 0 is (k, 0, 7k), the others (7k, 7k, 7k).
    Write("P_MAIN.VX", MakePack(391, [](int) { return 1024u; }));
    // A leftover city, so that the empty list further down proves that the document clears it.
    m_doc.m_data.m_listCities.AddTail(&GameTables().m_aCity[3]);
    ASSERT_TRUE(m_doc.OnNewDocument());
    const std::string system = ReadFileBytes(Path(SYSTEM_FILE_NAME));
    EXPECT_EQ(system.size(), static_cast<size_t>(SYSTEM_FILE_SIZE));
    EXPECT_EQ(system.substr(0, 24), kNewSystemFileStart);
    PALETTEENTRY entries[256];
    // 1118 is a face slot, so its palette has to come from the pack entry FACE_PALETTE_NUMBER; the
    // entry's first byte is that number.
    ASSERT_EQ(GetGraphicPalette(1118)->GetEntries(0, 256, entries), 256u);
    EXPECT_EQ(entries[0].peRed, FACE_PALETTE_NUMBER);
    EXPECT_EQ(entries[10].peGreen, 7 * FACE_PALETTE_NUMBER);
    EXPECT_TRUE(m_doc.m_data.m_listCities.IsEmpty());
    EXPECT_TRUE(GetShownMessageBoxes().empty());
    EXPECT_EQ(m_host.m_nUpper, -1) << "an existing backup is kept";
}

TEST_F(OrvoDocTest, SystemFileVersions)
{
    struct Case {
        BYTE nLow, nHigh;
        int nAnswer;  // 0: no question
        BYTE nVersionAfter;
    };
    // Only the low version byte raises the question: 4 with high byte 1 passes and the file stays.
    // For 3, No keeps the old file and the document is made all the same, while Yes replaces it
    // with a version 4 file.
    const Case cases[] = {{4, 1, 0, 4}, {3, 0, IDNO, 3}, {3, 0, IDYES, 4}};
    for (const Case& c : cases) {
        PrepareGame();
        WriteSystemFile(c.nLow, c.nHigh);
        // The question opens inside OnNewDocument, so its answer has to be waiting.
        if (c.nAnswer) QueueMessageBoxAnswer(c.nAnswer);
        EXPECT_TRUE(m_doc.OnNewDocument());
        const auto& shown = GetShownMessageBoxes();
        ASSERT_EQ(shown.size(), c.nAnswer ? 1u : 0u) << int(c.nLow);
        if (c.nAnswer) {
            EXPECT_STREQ(shown[0].strText, kVersionQuestion);
            EXPECT_EQ(shown[0].nType, MB_YESNO | MB_ICONWARNING);
        }
        EXPECT_EQ(SystemFileStart()[4], static_cast<char>(c.nVersionAfter)) << int(c.nLow) << " " << c.nAnswer;
        // A file made again has high byte 0; a file that was kept has the one written above.
        EXPECT_EQ(SystemFileStart()[5], static_cast<char>(c.nAnswer == IDYES ? 0 : c.nHigh));
    }
}

TEST_F(OrvoDocTest, MissingDataEndsTheNewDocument)
{
    struct Case {
        const char* pszWhat;
        std::function<void()> fnBreak;
        const char* pszMessage;  // null: silent
    };
    const Case cases[] = {
        {"no palette pack", [this] { std::filesystem::remove(Path("P_MAIN.VX")); }, nullptr},
        {"a palette pack of other entries", [this] { Write("P_MAIN.VX", MakePack(391, [](int) { return 1000u; })); },
         nullptr},
        {"no game folder", [] { SetDataFolders("", GetFaceFileFolder()); }, nullptr},
        {"a backup of another length", [this] { MakeSparseFile("FACES.VX", 0); },
         "顔ＣＧのバックアップファイルを作成できません"},
        {"a backup that cannot be made",
         [this] {
             // With the old backup gone a new one has to be made, and a directory under the name
             // of the .part file stands in its way.
             std::filesystem::remove(Path("FACES.VX"));
             std::filesystem::create_directory(Path("FACES.VX.part"));
         },
         "顔ＣＧのバックアップファイルを作成できません"},
    };
    // A copy, because one case replaces the game folder with an empty one and the path is needed
    // to put it back.
    const CString strGame = GetGameFolder();
    for (const Case& c : cases) {
        PrepareGame();
        // Undoes the folder change of an earlier case before this one breaks something.
        SetDataFolders(strGame, strGame);
        c.fnBreak();
        QueueMessageBoxAnswer(IDOK);  // taken only by a message; PrepareGame drops it otherwise
        EXPECT_FALSE(m_doc.OnNewDocument()) << c.pszWhat;
        const auto& shown = GetShownMessageBoxes();
        ASSERT_EQ(shown.size(), c.pszMessage ? 1u : 0u) << c.pszWhat;
        if (c.pszMessage) {
            EXPECT_STREQ(shown[0].strText, c.pszMessage);
            EXPECT_EQ(shown[0].nType, MB_OK | MB_ICONERROR);
        }
    }
    SetDataFolders(strGame, strGame);
}

TEST_F(OrvoDocTest, SystemFileThatCannotBeMadeAgainEndsTheNewDocument)
{
    // The game folder goes away while the question is open: the file is gone and cannot be made.
    const std::string strGame = Path("game");
    // A folder of its own inside the test folder can be renamed without moving the rest of the
    // fixture.
    std::filesystem::create_directory(strGame);
    Write("game/P_MAIN.VX", MakeNumberedPalettes());
    // Only the version byte at index 4 becomes 3; the 24 bytes are enough to bring up the
    // question.
    WriteFileBytes(Path("game/svd_sys.sav"), kNewSystemFileStart.substr(0, 4) + '\x03' + kNewSystemFileStart.substr(5));
    SetDataFolders((strGame + "/").c_str(), GetFaceFileFolder());
    CModalScript script(m_driver);
    // These steps run while the question is open. The folder must exist until then, or there would
    // be no old version to ask about, and the OK queued now is left for the second box because the
    // first is answered by the key.
    script.Do([&] {
        std::filesystem::rename(strGame, strGame + ".away");
        QueueMessageBoxAnswer(IDOK);
    });
    script.Key('Y');
    EXPECT_FALSE(m_doc.OnNewDocument());
    // True only when the steps have run, so the failure came after the question and not before it.
    EXPECT_TRUE(script.Finished());
    const auto& shown = GetShownMessageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_STREQ(shown[0].strText, kVersionQuestion);
    EXPECT_EQ(shown[0].nAnswer, IDYES);
    EXPECT_STREQ(shown[1].strText, "システムファイルの作成に失敗しました\n");
    EXPECT_EQ(shown[1].nType, MB_OK | MB_ICONERROR);
}

TEST_F(OrvoDocTest, MissingBackupIsMadeWithTheHostsProgress)
{
    std::filesystem::remove(Path("FACES.VX"));
    // The backup is made from this pack; zeros up to FACE_PACK_DATA_END are enough for it to
    // succeed.
    MakeSparseFile("G_MAINDY.VX", FACE_PACK_DATA_END);
    ASSERT_TRUE(m_doc.OnNewDocument());
    EXPECT_EQ(std::filesystem::file_size(Path("FACES.VX")), static_cast<std::uintmax_t>(FACE_BACKUP_SIZE));
    EXPECT_EQ(m_host.m_nUpper, 26);
    // The last position equals the upper bound, so the progress ran to its end before End was
    // called once.
    EXPECT_EQ(m_host.m_nPos, 26);
    EXPECT_EQ(m_host.m_nEnds, 1);
}

TEST_F(OrvoDocTest, BackgroundIsTheMainViewsImage)
{
    CDIB picture;
    BYTE aRows[8] = {};
    // The negative height means top row first. Two 8-bit pixels are padded to 4 bytes a row, so
    // two rows take the 8 bytes.
    ASSERT_TRUE(picture.CreateFromBits(2, -2, aRows, 8));
    ASSERT_TRUE(picture.SaveToFile(Path(BACKGROUND_FILE_NAME).c_str()));
    const CString strPath = GetGameFolder() + BACKGROUND_FILE_NAME;
    ASSERT_TRUE(m_doc.BuildBackground(strPath, 778, 552, 100));
    CDIB* pImage = m_doc.GetImage(0xE900);
    ASSERT_NE(pImage, nullptr);
    // The image has the size asked for, not the 2 x 2 of the file, and 16 bits instead of 8.
    EXPECT_EQ(pImage->GetRect(), CRect(0, 0, 778, 552));
    EXPECT_EQ(pImage->GetBitCount(), 16);

    std::filesystem::remove(Path(BACKGROUND_FILE_NAME));
    EXPECT_FALSE(m_doc.BuildBackground(strPath, 778, 552, 100));
    // The same pointer comes back, so the old image was not replaced before the file proved
    // readable.
    EXPECT_EQ(m_doc.GetImage(0xE900), pImage) << "a failed build keeps the picture shown";
}

TEST_F(OrvoDocTest, IsTheProgramsDocumentAndMadeByItsTemplate)
{
    EXPECT_EQ(GetOrvoDoc(), &m_doc);
    CObject* pMade = RUNTIME_CLASS(COrvoDoc)->CreateObject();
    ASSERT_NE(pMade, nullptr);
    EXPECT_TRUE(pMade->IsKindOf(RUNTIME_CLASS(CGameDoc)));
    // The latest document constructed becomes the current one, even while m_doc exists.
    EXPECT_EQ(GetOrvoDoc(), pMade);
    delete pMade;
    // Deleting it leaves no current document; m_doc does not come back.
    EXPECT_EQ(GetOrvoDoc(), nullptr);
}

// A document whose base refuses to close.
class CRefusingDoc : public COrvoDoc {
public:
    BOOL SaveModified() override { return FALSE; }
};

TEST_F(OrvoDocTest, ClosingSavesTheWindowPositionAndClosesTheDialogs)
{
    // Set before the application object exists, so that its profile is kept in the test folder.
    ScopedEnv config("XDG_CONFIG_HOME", Path("config").c_str());
    CWinApp app("Orvo");
    app.SetRegistryKey("Ambr");
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP, 120, 45, 300, 200, nullptr, 0));

    CRefusingDoc refusing;
    EXPECT_FALSE(refusing.CanCloseFrame(pFrame));
    // 7 is the default passed in, so getting it back shows that nothing was saved when the base
    // refused.
    EXPECT_EQ(app.GetProfileInt("Window", "CQuorvelDlg Pos", 7), 7u);
    EXPECT_EQ(m_host.m_nCloseDialogs, 0);

    EXPECT_TRUE(m_doc.CanCloseFrame(pFrame));
    // The position is packed with y in the high word and x in the low one: 45 * 65536 + 120 =
    // 2949240.
    EXPECT_EQ(app.GetProfileInt("Window", "CQuorvelDlg Pos", 7), (45u << 16) | 120u);
    EXPECT_EQ(m_host.m_nCloseDialogs, 1);
    pFrame->DestroyWindow();
}

} // namespace
