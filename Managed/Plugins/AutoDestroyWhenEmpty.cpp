/*
 * The check runs on the engine's per-frame update message, so an object that never had a child is
 * already destroyed by its first update.
 */
#include "Managed/Plugins/AutoDestroyWhenEmpty.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void AutoDestroyWhenEmpty::Update() {
    if (get_transform()->get_childCount() == 0) Destroy(get_gameObject());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::AutoDestroyWhenEmpty, Plugins::kPluginsImage, "", "AutoDestroyWhenEmpty") {
    c.method(ORVEX_METHOD(Private, Update));
}
