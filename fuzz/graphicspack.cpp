// Graphics packs: the chunk list and offset table on the bytes themselves, then the store reading
// the input as the resident pack "G_MAIN.VX" and as the face pack (selected entries and images
// read on demand).
#include <vector>

#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<BYTE> header(data, data + size);
    PackIndex index;
    LocateEntries(header.data(), static_cast<long long>(size), static_cast<long long>(size), &index);

    WriteFuzzFile(GetPackFileName(PACK_MAIN_RESIDENT), data, size);
    WriteFuzzFile(GetPackFileName(PACK_FACES), data, size);
    // A store keeps the resident pack it has; both resident pack numbers name "G_MAIN.VX", so
    // taking them in turn reads each input afresh.
    static CGraphicsPackStore store;
    static int s_nResident = PACK_MAIN_RESIDENT;
    s_nResident = s_nResident == PACK_MAIN ? PACK_MAIN_RESIDENT : PACK_MAIN;
    if (store.LoadResidentPack(s_nResident))
        for (int id : {0, 1, 2, 371})
            store.GetImageBits(id);
    WORD ids[] = {1863, FIRST_SMALL_FACE_ID, 1119};
    store.LoadEntries(PACK_FACES, ids, 3);
    for (int id : {FIRST_SMALL_FACE_ID, 1120, FIRST_LARGE_FACE_ID, 373, 1863})
        store.GetImageBits(id);
    return 0;
}
