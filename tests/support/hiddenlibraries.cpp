/*
 * Fills a temporary folder with one empty file for each soname and puts that folder into
 * LD_LIBRARY_PATH.
 */
#include "support/hiddenlibraries.h"

#include "platform/backend/sdl/sdllibraries.h"
#include "platform/media/medialibraries.h"

namespace {

// Writes the empty files; the folder.
std::string WriteLibraries(const TempDir& dir, const std::vector<std::string>& sonames)
{
    for (const std::string& strName : sonames)
        WriteFileBytes(dir.file(strName), "");
    return dir.path().string();
}

} // namespace

// m_path's initialiser writes into m_dir, so m_dir must stay declared first; it is then also
// destroyed last.
CHiddenLibraries::CHiddenLibraries(const std::vector<std::string>& sonames)
    : m_path("LD_LIBRARY_PATH", WriteLibraries(m_dir, sonames).c_str())
{
}

std::vector<std::string> MediaAndDisplayLibraries()
{
    std::vector<std::string> names = GetMediaLibraryNames();
    for (const std::string& strName : GetSdlLibraryNames())
        names.push_back(strName);
    return names;
}
