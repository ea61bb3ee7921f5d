/*
 * Compares the running platform with one fixed id on Start and, on a mismatch, destroys the game
 * object.
 */
#include "Managed/Plugins/OtherPlatformSdk.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void OtherPlatformSdk::Start() {
    constexpr int32_t kOtherPlatform = 11;
    // The whole object goes, with its other components, not just this one.
    if (static_cast<int32_t>(OrvexEngine::Application::get_platform()) != kOtherPlatform) Destroy(get_gameObject());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::OtherPlatformSdk, Plugins::kPluginsImage, "", "OtherPlatformSdk") {
    c.method(ORVEX_METHOD(Private, Start));
}
