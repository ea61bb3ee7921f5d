/*
 * Starts a sector with an empty planet list and an empty table, so both can be filled without
 * creating them first.
 */
#include "Managed/Game/SectorDataVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void SectorDataVO::ctor() {
    planetList = New<System::List<ScriptRef<PlanetDataVO>>>();
    planets = New<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PlanetDataVO>>>();
}

}  // namespace Game

ORVEX_REGISTER(Game::SectorDataVO, Game::kGameImage, "", "SectorDataVO") {
    // The list is serialized but the table is not, so the table must be filled from the list after
    // loading.
    c.field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, planetList))
     .nonSerialized(ORVEX_FIELD(Public, planets)).ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
