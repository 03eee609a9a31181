#include <cstdlib>

#include "platform/backend/displaybackend.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/backend/sdl/sdlbackend.h"

std::unique_ptr<DisplayBackend> CreateDisplayBackend(bool bHeadless)
{
    const bool bDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!bHeadless && bDisplay) {
        if (std::unique_ptr<CSdlBackend> pSdl = CSdlBackend::Create()) return pSdl;
    }
    return std::make_unique<CHeadlessBackend>();
}
