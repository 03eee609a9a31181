#include "platform/media/mediafunctions.h"

#include <libswscale/version.h>

#include "platform/core/sharedlibraries.h"

namespace {

// The sonames of the major versions the headers describe: the table's types hold for them only.
std::string Soname(const char* pszName, int nMajor) { return "lib" + std::string(pszName) + ".so." + std::to_string(nMajor); }

bool FindAll(const CSharedLibraries& libraries, CMediaFunctions& av)
{
    bool bFound = true;
#define MEDIA_FUNCTION_FIND(name) bFound = libraries.Find(#name, av.name) && bFound;
    MEDIA_FUNCTIONS(MEDIA_FUNCTION_FIND)
#undef MEDIA_FUNCTION_FIND
    return bFound;
}

const CMediaFunctions* OpenMediaFunctions()
{
    static CSharedLibraries libraries;
    static CMediaFunctions av;
    if (!libraries.Open(GetMediaLibraryNames()) || !FindAll(libraries, av))
        return nullptr;
    // FFmpeg reports damaged input and format details on stderr; the media code's own results say enough.
    av.av_log_set_level(AV_LOG_QUIET);
    return &av;
}

} // namespace

std::vector<std::string> GetMediaLibraryNames()
{
    return {Soname("avutil", LIBAVUTIL_VERSION_MAJOR), Soname("swscale", LIBSWSCALE_VERSION_MAJOR),
            Soname("avcodec", LIBAVCODEC_VERSION_MAJOR), Soname("avformat", LIBAVFORMAT_VERSION_MAJOR)};
}

const CMediaFunctions* GetMediaFunctions()
{
    static const CMediaFunctions* const pFunctions = OpenMediaFunctions();
    return pFunctions;
}
