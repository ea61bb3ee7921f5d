/*
 * Creates a new placeholder client on each call inside the editor and yields null elsewhere, so
 * callers must test the result before using it.
 */
#include "Managed/Plugins/GameServicesClientFactory.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/GameServicesPlaceholderClient.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace GameServices {

ScriptRef<GameServicesClient> GameServicesClientFactory::CreatePlatformClient() {
    if (!OrvexEngine::Application::get_isEditor()) return nullptr;
    // The interface is not a ScriptObject, so its reference is made from the underlying object.
    return ScriptRef<GameServicesClient>::FromObject(New<GameServicesPlaceholderClient>().Object());
}

}  // namespace GameServices

ORVEX_REGISTER(GameServices::GameServicesClientFactory, Plugins::kPluginsImage, "GameServices", "GameServicesClientFactory") {
    c.method(ORVEX_STATIC_METHOD(Public, CreatePlatformClient));
}
