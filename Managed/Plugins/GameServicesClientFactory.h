// Chooses the games-service client: the placeholder inside the editor, none on the device.
#pragma once
#include "Managed/Plugins/GameServicesClient.h"

namespace GameServices {

class GameServicesClientFactory final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameServicesClientFactory);
public:
    static ScriptRef<GameServicesClient> CreatePlatformClient();
};

}  // namespace GameServices
