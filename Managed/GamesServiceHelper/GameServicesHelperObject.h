// The helper module's copy of the games-service dispatcher, logging through its own logger.
#pragma once
#include "Managed/GamesServiceHelper/HelperLogger.h"
#include "Managed/Plugins/GameServicesHelperObject.h"

namespace GamesServiceHelper {

using GameServicesHelperObject = GameServices::GameServicesHelperObjectOf<HelperLogger>;

}  // namespace GamesServiceHelper
