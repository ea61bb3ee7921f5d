/*
 * Gives a new record an empty list of entries and registers the type as serializable, with its
 * four fields public.
 */
#include "Managed/Game/ListRecordVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

// Made here so that entries can be added to a new record at once, without a null check.
void ListRecordVO::ctor() { items = New<System::List<ScriptRef<KeyedValueVO>>>(); }

}  // namespace Game

ORVEX_REGISTER(Game::ListRecordVO, Game::kGameImage, "", "ListRecordVO") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, items))
     .field(ORVEX_FIELD(Public, enabled)).ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
