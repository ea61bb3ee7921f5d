/*
 * Holds on to the settings record it is given, without reading it.
 */
#include "Managed/Game/UnitSetup.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ListRecordVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// A second call replaces the earlier section, and a null section is stored as it is.
void UnitSetup::Configure(const ScriptRef<ListRecordVO>& section) { settings = section; }

}  // namespace Game

ORVEX_REGISTER(Game::UnitSetup, Game::kGameImage, "", "UnitSetup") {
    c.field(ORVEX_FIELD(Public, settings)).method(ORVEX_METHOD(Public, Configure), {"section"});
}
