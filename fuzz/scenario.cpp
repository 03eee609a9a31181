// The scenario file "D_Sce.vx": the bytes parsed, and the file loaded from the game folder.
#include "gamedata/packtable.h"
#include "gamedata/scenario.h"
#include "support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    COrvoData parsed;
    CScenarioReader(parsed).Parse(data, size);
    WriteFuzzFile(SCENARIO_FILE_NAME, data, size);
    COrvoData loaded;
    if (LoadScenario(loaded)) {
        CString name;
        for (int id : {FIRST_LARGE_FACE_ID, FIRST_SMALL_FACE_ID, 1863})
            GetFaceOwnerName(static_cast<UINT>(id), name);
    }
    return 0;
}
