/*
 * Tests the files the editor needs before start-up and describes the first problem found.
 * CheckGameFolder finds the game folder, then goes through a list that pairs each file name with a
 * test for its kind. A result with empty texts means that every test passed.
 */
#include "app/gamecheck.h"

#include <set>
#include <string>
#include <vector>

#include "app/orvodoc.h"
#include "gamedata/packfile.h"
#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "gamedata/packtable.h"
#include "graphics/dib.h"
#include "platform/core/datapath.h"
#include "platform/core/file.h"

namespace {

// Both texts name the full path; the message box gets the Japanese wording and the log the English
// one.
CGameCheck Problem(const CString& strPath, LPCTSTR lpszWhat, LPCTSTR lpszWhatJa)
{
    CGameCheck check;
    check.strMessage.Format("ゲームのファイル「%s」が%s。\nゲームのフォルダーの中の QUILLBAY フォルダーから起動してください。",
                            strPath.GetString(), lpszWhatJa);
    check.strLog.Format("quorvel: %s: %s", strPath.GetString(), lpszWhat);
    return check;
}

// Whether the file is a pack whose entries all lie inside it.
bool IsWholePack(CFile& file)
{
    std::vector<BYTE> header(PACK_HEADER_READ_SIZE);
    PackIndex index;
    // Only the header is read; the entries are located from it and compared with the file's
    // length, which shows a pack that was cut short. The contents of the entries are not looked
    // at.
    return ReadPackHeader(file, header.data()) &&
           LocateEntries(header.data(), PACK_HEADER_READ_SIZE, static_cast<long long>(file.GetLength()), &index);
}

// Whether the background picture's reader takes the file.
bool IsWholeBitmap(CFile& file)
{
    CDIB picture;
    return picture.Read(file);
}

// The files the editor reads at start-up, each with its test.
std::vector<std::pair<CString, bool (*)(CFile&)>> RequiredFiles()
{
    std::vector<std::pair<CString, bool (*)(CFile&)>> files;
    std::set<std::string> seen;
    // Several pack numbers may share one file name, so the set lets each file in once; a pack
    // number without a name is skipped.
    for (int pack = 0; pack < PACK_COUNT; ++pack)
        if (LPCTSTR name = GetPackFileName(pack); name && seen.insert(name).second)
            files.emplace_back(name, &IsWholePack);
    files.emplace_back(PALETTE_PACK_NAME, &IsWholePack);
    files.emplace_back(BACKGROUND_FILE_NAME, &IsWholeBitmap);
    return files;
}

} // namespace

CGameCheck CheckGameFolder()
{
    const CString strFolder = GetGameFolder();
    if (strFolder.IsEmpty()) {
        CGameCheck check;
        check.strMessage.Format("ゲームのフォルダーが見つかりません。\nこのプログラムはゲームのフォルダーの中の QUILLBAY "
                                "フォルダーに置いて起動してください（現在の場所: %s）。",
                                GetProgramPath().GetString());
        check.strLog.Format("quorvel: the game folder was not found: the program must be in a folder named "
                            "QUILLBAY inside the game folder (it is %s)",
                            GetProgramPath().GetString());
        return check;
    }
    for (const auto& [name, isWhole] : RequiredFiles()) {
        const CString strPath = strFolder + name;
        CFile file;
        // The file is opened by its bare name; strPath serves only for the texts shown to the
        // user.
        if (!OpenPackFile(file, name))
            return Problem(strPath, "missing or unreadable", "見つからないか読めません");
        // The test runs on the file just opened, and the first failure ends the check, so later
        // files go unreported until this one is in order.
        if (!isWhole(file))
            return Problem(strPath, "damaged or cut short", "壊れているか途中で切れています");
    }
    return {};
}
