/*
 * Gives the process one scratch folder and puts fuzz inputs into it as files. The folder is a
 * function-local static, so the first call creates it and points the data folders at it.
 */
#include "support/fuzzfolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/datapath.h"

namespace {

class CFuzzFolder {
public:
    CFuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) {
            std::perror("quorvel fuzz folder");
            std::abort();
        }
        m_strPath = pattern + "/";
        SetDataFolders(m_strPath.c_str(), m_strPath.c_str());
    }
    ~CFuzzFolder()
    {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(m_strPath, ec);
    }
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

} // namespace

const std::string& FuzzFolder()
{
    static const CFuzzFolder folder;
    return folder.Path();
}

std::string WriteFuzzFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
