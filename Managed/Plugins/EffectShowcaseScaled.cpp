/*
 * Answers the base showcase's per-effect questions from the effect's name alone: a name test picks
 * the backdrop, and a prefix table gives the spawn height. The height lookup is static and
 * registered with the script runtime, so it needs no showcase instance.
 */
#include "Managed/Plugins/EffectShowcaseScaled.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

struct Height {
    const char* prefix;
    float height;
};
// In table order: a name that starts with several keys takes the first.
constexpr Height kHeights[] = {
    {"Aura", 0.15f},     {"Blast", 1.0f},     {"Bolt", 1.0f},     {"Cloud", 2.0f},     {"Cone", 1.5f},   {"Fountain", 2.5f},
    {"Flame", 1.0f},     {"Flash", 1.0f},     {"Glow", 1.0f},     {"Ground", 0.05f},   {"Hit", 0.05f},   {"Lightning", 2.0f},
    {"Magic", 1.5f},     {"Orb", 1.0f},       {"Portal", 2.0f},   {"Ring", 1.0f},      {"Scorch", 0.05f}, {"Shock", 0.05f},
    {"Splash", 0.05f},   {"Smoke", 2.0f},     {"Spark", 1.0f},    {"Star", 1.0f},      {"Tornado", 2.4f}, {"Wave", 0.05f},
};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

bool EffectShowcaseScaled::TakesDarkBackdrop(const Str& effectName) {
    // "Glow" counts anywhere in the name, while the other two must be the whole name: "BlueGlow2"
    // matches, "Stardust2" does not.
    return System::String::Contains(effectName, "Glow"_s) || ToUtf8(effectName) == "Fireflies" || ToUtf8(effectName) == "Stardust";
}

float EffectShowcaseScaled::HeightForName(const Str& name) {
    // The comparison is ordinal, so case counts: "Flame_02" gives 1, "flame_02" falls through to
    // 0. No key here begins another; a longer key such as "Starfall" would have to stand before
    // "Star" to be found.
    for (const ORVEX_FILE_ID::Height& entry : ORVEX_FILE_ID::kHeights)
        if (System::String::StartsWith(name, ScriptString::FromUtf8(entry.prefix), System::StringComparison::Ordinal)) return entry.height;
    return 0.0f;
}

float EffectShowcaseScaled::SpawnHeight(const ScriptRef<OrvexEngine::GameObject>& spawned) { return HeightForName(spawned->get_name()); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::EffectShowcaseScaled, Plugins::kPluginsImage, "", "EffectShowcaseScaled") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, HeightForName), {"name"});
}
