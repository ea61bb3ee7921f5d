/*
 * Keeps one renderer kind for use while no device exists; clearing resets that kind to 0 and
 * leaves the capabilities of the last installed profile in gGraphicsCaps.
 */
#include "Runtime/GfxDevice/GraphicsCapabilityProfile.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

int s_ProfileRenderer = 0;

}}  // namespace ::ORVEX_FILE_ID

void SetGraphicsCapabilityProfile(int renderer, const GraphicsCaps& caps) {
    ORVEX_FILE_ID::s_ProfileRenderer = renderer;
    gGraphicsCaps = caps;
}

void ClearGraphicsCapabilityProfile() { ORVEX_FILE_ID::s_ProfileRenderer = 0; }

int GetActiveGfxRenderer() { return IsGfxDevice() ? GetGfxDevice().GetRenderer() : ORVEX_FILE_ID::s_ProfileRenderer; }
