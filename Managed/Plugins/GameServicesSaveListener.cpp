#include "Managed/Plugins/GameServicesSaveListener.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(GameServices::GameServicesSaveListener, Plugins::kPluginsImage, "GameServices", "GameServicesSaveListener") {
    c.method(ORVEX_INTERFACE_METHOD(OnStateLoaded), {"success", "slot", "data"})
     .method(ORVEX_INTERFACE_METHOD(OnStateSaved), {"success", "slot"});
}
