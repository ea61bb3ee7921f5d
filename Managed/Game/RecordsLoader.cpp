/*
 * Load replaces the one shared records reference with the section it is given, without looking
 * into it; a null section clears it.
 */
#include "Managed/Game/RecordsLoader.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void RecordsLoader::Load(const ScriptRef<KeyedValueVO>& section) { records = section; }

}  // namespace Game

ORVEX_REGISTER(Game::RecordsLoader, Game::kGameImage, "", "RecordsLoader") {
    c.field(ORVEX_FIELD(Public, records)).method(ORVEX_STATIC_METHOD(Public, Load), {"section"});
}
