// The player settings' questions about the graphics device, installed when the library loads.
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

PlayerSettingsGraphicsQueries MakeQueries() {
    PlayerSettingsGraphicsQueries queries;
    queries.hasDevice = &IsGfxDevice;
    queries.srgbTextures = [] { return gGraphicsCaps.srgbTextures; };
    return queries;
}

const bool s_Installed = (SetPlayerSettingsGraphicsQueries(MakeQueries()), true);

}}  // namespace ::ORVEX_FILE_ID
