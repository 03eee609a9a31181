// The palette pack "P_MAIN.VX": its 391 palettes and the game palettes built from them.
#include <memory>

#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "support/fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The palette store borrows the header scratch of a graphics store with its buffer.
    static CGraphicsPackStore* pGraphics = [] {
        auto* store = new CGraphicsPackStore;
        store->AllocateBuffer(store->GetBufferSize());
        return store;
    }();
    WriteFuzzFile(PALETTE_PACK_NAME, data, size);
    // A new store each time: a store loads its palettes once.
    auto palettes = std::make_unique<CPalettePackStore>(pGraphics);
    if (palettes->LoadPalettes())
        BuildGamePalettes(*palettes);
    return 0;
}
