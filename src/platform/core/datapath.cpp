/*
 * Works out the game and face-file folders from the program's path and looks up files by name,
 * falling back to a match that ignores case. Folders() holds the one shared pair, derived on first
 * use; SetDataFolders replaces it and later getters see the change.
 */
#include "platform/core/datapath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

struct DataFolders {
    CString game;
    CString faces;
};

DataFolders& Folders()
{
    static DataFolders folders = [] {
        const CString path = GetProgramPath();
        return DataFolders{GameFolderFromProgramPath(path), FaceFileFolderFromProgramPath(path)};
    }();
    return folders;
}

}  // namespace

CString GetProgramPath()
{
    std::string buf(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink cuts a long path silently, so a completely filled buffer counts as failure.
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return CString();
    buf.resize(static_cast<size_t>(n));
    return CString(buf);
}

CString GameFolderFromProgramPath(const CString& path)
{
    const int pos = path.Find("/QUILLBAY");
    // pos + 1 keeps the slash: "/home/a/QUILLBAY/bin/x" gives pos 7 and the result "/home/a/".
    return pos < 0 ? CString() : path.Left(pos + 1);
}

CString FaceFileFolderFromProgramPath(const CString& path)
{
    const int pos = path.ReverseFind('/');
    return pos < 0 ? CString() : path.Left(pos + 1);
}

void SetDataFolders(const CString& gameFolder, const CString& faceFileFolder)
{
    Folders() = DataFolders{gameFolder, faceFileFolder};
}

void GetDataPath(CString& out, int face) { out = face ? Folders().faces : Folders().game; }

CString GetGameFolder() { return Folders().game; }

CString GetFaceFileFolder() { return Folders().faces; }

CString FindFileIgnoringCase(const CString& strFolder, LPCTSTR pszName)
{
    const CString strExact = strFolder + pszName;
    struct stat st;
    // An exact match wins without reading the folder.
    if (stat(strExact, &st) == 0) return strExact;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(strFolder), closedir);
    if (!dir) return strExact;
    std::string strFound;
    // readdir promises no order, so the smallest matching name is kept to make the choice
    // repeatable.
    while (const dirent* pEntry = readdir(dir.get()))
        if (strcasecmp(pEntry->d_name, pszName) == 0 && (strFound.empty() || strFound > pEntry->d_name))
            strFound = pEntry->d_name;
    return strFound.empty() ? strExact : strFolder + strFound.c_str();
}

CString GetGameFilePath(LPCTSTR pszName)
{
    const CString strFolder = GetGameFolder();
    return strFolder.IsEmpty() ? CString() : FindFileIgnoringCase(strFolder, pszName);
}
