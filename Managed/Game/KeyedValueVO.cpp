/*
 * Gives access to an entry's text value by methods as well as by its public field.
 */
#include "Managed/Game/KeyedValueVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<ScriptString> KeyedValueVO::GetValue() { return value; }

// Swaps the value alone: key stays as it was, so an index built on it still finds this entry.
void KeyedValueVO::SetValue(const ScriptRef<ScriptString>& text) { value = text; }

}  // namespace Game

ORVEX_REGISTER(Game::KeyedValueVO, Game::kGameImage, "", "KeyedValueVO") {
    c.field(ORVEX_FIELD(Public, key)).field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, value))
     .field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, GetValue)).method(ORVEX_METHOD(Public, SetValue), {"text"})
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
