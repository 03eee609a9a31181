/*
 * Chooses between the backends: sdl needs DISPLAY or WAYLAND_DISPLAY in the environment, and when
 * its Create returns null the headless one steps in.
 */
#include <cstdlib>

#include "platform/backend/displaybackend.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/backend/sdl/sdlbackend.h"

std::unique_ptr<DisplayBackend> CreateDisplayBackend(bool bHeadless, int nScale)
{
    const bool bDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!bHeadless && bDisplay) {
        if (std::unique_ptr<CSdlBackend> pSdl = CSdlBackend::Create(nScale)) return pSdl;
    }
    return std::make_unique<CHeadlessBackend>();
}
