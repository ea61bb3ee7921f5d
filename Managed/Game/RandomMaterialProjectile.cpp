/*
 * The material is drawn as part of renaming: MakeNameUnique lets the base rename the shot first,
 * then puts a random entry of Materials on the renderer.
 */
#include "Managed/Game/RandomMaterialProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void RandomMaterialProjectile::ctor() {
    LaunchedProjectile::ctor();
    Materials = New<System::List<ScriptRef<OrvexEngine::Material>>>();
}

void RandomMaterialProjectile::MakeNameUnique() {
    LaunchedProjectile::MakeNameUnique();
    // Without a live renderer or any materials, the shot keeps the look it has.
    if (!IsLive(Renderer) || !Materials || Materials->get_Count() < 1) return;
    // The integer Range leaves out its upper bound: with 3 materials it draws 0, 1 or 2.
    Renderer->set_material(Materials->get_Item(OrvexEngine::Random::Range(0, Materials->get_Count())));
}

}  // namespace Game

ORVEX_REGISTER(Game::RandomMaterialProjectile, Game::kGameImage, "", "RandomMaterialProjectile") {
    c.field(ORVEX_FIELD(Public, Renderer)).field(ORVEX_FIELD(Public, Materials))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, MakeNameUnique));
}
