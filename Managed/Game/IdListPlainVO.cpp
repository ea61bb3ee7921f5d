/*
 * Copies the key of each entry into a separate id list, in entry order. The constructor creates
 * only the id list, so entries must be set before ids are collected.
 */
#include "Managed/Game/IdListPlainVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void IdListPlainVO::ctor() { ids = New<Ids>(); }

// Appends without clearing: a second call adds the same keys again.
void IdListPlainVO::CollectIds() { AppendIds(entries, ids); }

void IdListPlainVO::AppendIds(const ScriptRef<Entries>& entries, const ScriptRef<Ids>& ids) {
    for (int32_t i = 0; i < entries->get_Count(); ++i) ids->Add(entries->get_Item(i)->key);
}

}  // namespace Game

ORVEX_REGISTER(Game::IdListPlainVO, Game::kGameImage, "", "IdListPlainVO") {
    c.field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, ids))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CollectIds));
}
