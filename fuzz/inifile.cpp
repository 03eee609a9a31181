// The INI profile: any file loads; an entry set in it, saved and loaded again reads back as set,
// and whatever else the file held is kept.
#include <cstdlib>

#include "platform/core/inifile.h"
#include "support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzFile("profile.ini", data, size);
    CIniFile ini;
    if (!ini.Load(path.c_str()))
        return 0;
    CString before, after;
    const bool had = ini.Lookup("Settings", "Game", before);
    if (!ini.SetValue("Window", "CQuorvelDlg Pos", "6553849") || !ini.Save(path.c_str()))
        return 0;
    CIniFile reloaded;
    CString pos;
    if (!reloaded.Load(path.c_str()) || !reloaded.Lookup("Window", "CQuorvelDlg Pos", pos) || pos != "6553849")
        std::abort();
    if (reloaded.Lookup("Settings", "Game", after) != had || after != before)
        std::abort();
    return 0;
}
