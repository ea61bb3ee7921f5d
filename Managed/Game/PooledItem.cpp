/*
 * Keeps a pooled object's two indices, with -1 as their cleared value.
 */
#include "Managed/Game/PooledItem.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PooledItem::ctor() { poolIndex = -1; }

// Returns the object itself, so a caller can clear it and go on using it in one expression; -1 can
// never match a real array position.
ScriptRef<PooledItem> PooledItem::ResetIndices() {
    poolIndex = -1;
    slotIndex = -1;
    return ScriptRef<PooledItem>(this);
}

}  // namespace Game

ORVEX_REGISTER(Game::PooledItem, Game::kGameImage, "", "PooledItem") {
    c.field(ORVEX_FIELD(Public, poolIndex)).field(ORVEX_FIELD(Public, slotIndex)).field(ORVEX_FIELD(Public, cachedTransform))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, ResetIndices));
}
