/*
 * Builds a dictionary from the entry list, so that entries can be found by key.
 */
#include "Managed/Game/KeyedIndexVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void KeyedIndexVO::BuildIndex() {
    // Starting from a new dictionary lets the method run again without meeting its own earlier
    // keys. Later changes to the list need another call to show up here.
    byKey = New<Index>();
    for (int32_t i = 0; i < entries->get_Count(); ++i) {
        ScriptRef<KeyedValueVO> entry = entries->get_Item(i);
        byKey->Add(entry->key, entry);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::KeyedIndexVO, Game::kGameImage, "", "KeyedIndexVO") {
    c.field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, byKey)).method(ORVEX_METHOD(Public, BuildIndex))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
