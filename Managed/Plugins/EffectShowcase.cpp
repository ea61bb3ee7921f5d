/*
 * Answers two questions for the base showcase: whether an effect's name calls for the second
 * backdrop, and how high its copy is placed.
 */
#include "Managed/Plugins/EffectShowcase.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

bool EffectShowcase::TakesDarkBackdrop(const Str& effectName) {
    return System::String::Contains(effectName, "Glow"_s) || System::String::Contains(effectName, "Night"_s);
}

// Returning the height the copy already has means that Spawn resets only x and z.
float EffectShowcase::SpawnHeight(const ScriptRef<OrvexEngine::GameObject>& spawned) { return spawned->get_transform()->get_position().y; }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::EffectShowcase, Plugins::kPluginsImage, "", "EffectShowcase") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
