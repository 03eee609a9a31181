/*
 * Moves a block of 100 person records between the global person table and a file made of a 24-byte
 * header and 148 bytes per person. PrepareSystemFile directs the work: it creates a missing file,
 * otherwise reads it, and then looks at the disk again to learn whether the user had it deleted.
 * Reading checks the whole file before it touches a record, so a rejected file leaves the table as
 * it was.
 */
#include "gamedata/systemfile.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "gamedata/gametables.h"
#include "platform/core/file.h"

namespace {

// Byte 4 is the version and bytes 8 to 11 hold 12 in little-endian order; ReadSystemFile tests
// both, so they must stay in step with it.
const BYTE s_aHeader[SYSTEM_FILE_HEADER_SIZE] = {
    'A', 'M', 'B', 'R', SYSTEM_FILE_VERSION, 0, 0, 0, 12, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0,
};

DWORD ReadDword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

BOOL FileExists(const CString& strPath)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(strPath.str()), ec);
}

// Person i from its 148 stored bytes, when they hold an officer; otherwise it stays reset.
void LoadPerson(int i, const BYTE* pStored)
{
    CPersonRecord& person = *GetPerson(SYSTEM_FILE_FIRST_PERSON + i);
    // The reset comes first so that a slot whose stored status lacks the officer bit does not keep
    // its earlier person.
    person.ResetPerson();
    const DWORD dwStatus = ReadDword(pStored + offsetof(PERSONDATA, m_dwStatus));
    if (dwStatus & PERSON_STATUS_OFFICER) std::memcpy(&person.m_data, pStored, PERSON_STORED_SIZE);
}

}  // namespace

void ReadSystemFile(const CString& strPath, CAskUser& ask)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return;
    std::vector<BYTE> data(SYSTEM_FILE_SIZE);
    const UINT nRead = file.Read(data.data(), SYSTEM_FILE_SIZE);
    file.Close();
    // The length is tested first, so the signature and the number at byte 8 are compared only when
    // they were really read.
    if (nRead < SYSTEM_FILE_HEADER_SIZE || std::memcmp(data.data(), "AMBR", 4) != 0 || ReadDword(&data[8]) != 12) return;
    const int nVersion = data[4];
    // The version is judged before the full length, so a file of another version raises the
    // question even if its size differs.
    if (nVersion != SYSTEM_FILE_VERSION) {
        const CString strQuestion = FormatString(
            "システムデータのバージョンが違います(%d->%d)\nシステムファイルを削除しますか？", nVersion, SYSTEM_FILE_VERSION);
        if (ask.AskYesNo(strQuestion)) CFile::Remove(strPath);
        return;
    }
    if (nRead < SYSTEM_FILE_SIZE) return;
    // Person i starts at 24 + i * 148: person 600 at byte 24, person 699 at 14676, ending exactly
    // at 14824.
    for (int i = 0; i < SYSTEM_FILE_PERSON_COUNT; ++i) LoadPerson(i, &data[SYSTEM_FILE_HEADER_SIZE + i * PERSON_STORED_SIZE]);
}

void WriteSystemFile(const CString& strPath)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary)) return;
    std::vector<BYTE> data(s_aHeader, s_aHeader + SYSTEM_FILE_HEADER_SIZE);
    for (int i = 0; i < SYSTEM_FILE_PERSON_COUNT; ++i) {
        CPersonRecord& person = *GetPerson(SYSTEM_FILE_FIRST_PERSON + i);
        // This clears the live record too, not just its stored copy.
        if (!person.IsOfficer()) person.ResetPerson();
        const BYTE* pStored = reinterpret_cast<const BYTE*>(&person.m_data);
        data.insert(data.end(), pStored, pStored + PERSON_STORED_SIZE);
    }
    file.Write(data.data(), static_cast<UINT>(data.size()));
    file.Close();
}

int PrepareSystemFile(const CString& strPath, CAskUser& ask)
{
    if (!FileExists(strPath)) {
        WriteSystemFile(strPath);
        return 1;
    }
    ReadSystemFile(strPath, ask);
    // A file that is still there counts as success even when its contents were ignored; only a
    // deletion leads on to the rewrite.
    if (FileExists(strPath)) return 1;
    WriteSystemFile(strPath);
    return FileExists(strPath);
}
