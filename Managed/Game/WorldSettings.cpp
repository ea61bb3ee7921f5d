/*
 * Gives new world settings their defaults and finds the scene's instance on demand, sharing it
 * through a static field.
 */
#include "Managed/Game/WorldSettings.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void WorldSettings::ctor() {
    PlanetRadius = 30.0f;
    sectorKey = ""_s;
    planetKey = ""_s;
}

ScriptRef<WorldSettings> WorldSettings::Instance() {
    // A kept object that is no longer live is looked up again; while the scene has none, every
    // call repeats the search.
    if (!IsLive(instance)) instance = OrvexEngine::Object::FindObjectOfType<WorldSettings>();
    // Turns a reference that is not live into a plain null.
    return IsLive(instance) ? instance : nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::WorldSettings, Game::kGameImage, "", "WorldSettings") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, PlanetRadius)).field(ORVEX_FIELD(Public, sectorKey))
     .field(ORVEX_FIELD(Public, planetKey))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance));
}
