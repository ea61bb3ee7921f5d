// The first-pass module's games-service dispatcher, logging through the service's logger.
#pragma once
#include "Managed/Plugins/GameServicesHelperObject.h"
#include "Managed/Plugins/GameServicesLogger.h"

namespace GameServices {

using GameServicesHelperObject = GameServicesHelperObjectOf<GameServicesLogger>;

}  // namespace GameServices
