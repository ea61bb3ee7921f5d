/*
 * Registers the helper module's own instance of the dispatcher template under the GameServices
 * namespace, its members listed by a macro.
 */
#include "Managed/GamesServiceHelper/GameServicesHelperObject.h"

#include "Managed/GamesServiceHelper/GamesServiceHelperImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(GamesServiceHelper::GameServicesHelperObject, GamesServiceHelper::kGamesServiceHelperImage, "GameServices",
               "GameServicesHelperObject") {
    ORVEX_GAME_SERVICES_HELPER_MEMBERS(c);
}
