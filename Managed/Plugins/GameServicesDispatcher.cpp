/*
 * Registers the dispatcher instantiation bound to this module's logger, taking its member list
 * from the template's macro.
 */
#include "Managed/Plugins/GameServicesDispatcher.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(GameServices::GameServicesHelperObject, Plugins::kPluginsImage, "GameServices", "GameServicesHelperObject") {
    ORVEX_GAME_SERVICES_HELPER_MEMBERS(c);
}
