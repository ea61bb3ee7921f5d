/*
 * Creates the lookup table alone; the sector list, default selection and application name are not
 * set here, so the constructor gives no list to add to.
 */
#include "Managed/Game/SectorListVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SectorDataVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void SectorListVO::ctor() { sectorIndex = New<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<SectorDataVO>>>(); }

}  // namespace Game

ORVEX_REGISTER(Game::SectorListVO, Game::kGameImage, "", "SectorListVO") {
    // The index is an ordinary field here, unlike a sector's planet table, which is marked as not
    // serialized.
    c.field(ORVEX_FIELD(Public, sectorIndex)).field(ORVEX_FIELD(Public, sectors))
     .field(ORVEX_FIELD(Public, defaultSelection)).field(ORVEX_FIELD(Public, appName)).ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
