/*
 * Fills a store item from a data node and turns it into a store record or a copy. Parse is the way
 * in: it tests the node with IsNodeUsable and only then calls the virtual ReadFrom, which does
 * nothing here, so a derived class supplies the actual reading. LoadOwned looks the flag up by the
 * id, so the id has to be set first.
 */
#include "Managed/Game/GameItemDataVO.h"

#include "Managed/Game/DataNodeVO.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/StoreItemVO.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void GameItemDataVO::ReadFrom(const ScriptRef<DataNodeVO>&) {}

// A rejected node only logs a warning, and the fields keep whatever they held before the call.
void GameItemDataVO::Parse(const ScriptRef<DataNodeVO>& node) {
    if (IsNodeUsable(node)) ReadFrom(node);
    else LogWarningLine("GameItemDataVO: an item node without a value is not read");
}

bool GameItemDataVO::IsNodeUsable(const ScriptRef<DataNodeVO>& node) {
    // The null test comes first because the right side dereferences the node.
    return node && !System::String::IsNullOrEmpty(node->value);
}

ScriptRef<ScriptString> GameItemDataVO::GetId() { return id; }
void GameItemDataVO::SetId(const ScriptRef<ScriptString>& value) { id = value; }
void GameItemDataVO::LoadOwned() { owned = SaveStateManager::IsOwnedPrefixed(id); }

ScriptRef<StoreItemVO> GameItemDataVO::MakeStoreRecord() {
    ScriptRef<StoreItemVO> record = New<StoreItemVO>();
    record->key = id;
    record->group = priceKind;
    record->price = price;
    return record;
}

// The source node is left out as well, so the copy keeps its own; a field added to the class needs
// a line here to be carried over.
void GameItemDataVO::CopyAttributesTo(GameItemDataVO& copy) {
    copy.id = id;
    copy.title = title;
    copy.description = description;
    copy.iconName = iconName;
    copy.price = price;
    copy.quantity = quantity;
    copy.itemKind = itemKind;
    copy.priceKind = priceKind;
}

}  // namespace Game

ORVEX_REGISTER(Game::GameItemDataVO, Game::kGameImage, "", "GameItemDataVO") {
    c.field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, sourceNode)).field(ORVEX_FIELD(Public, owned))
     .field(ORVEX_FIELD(Public, title)).field(ORVEX_FIELD(Public, description)).field(ORVEX_FIELD(Public, iconName))
     .field(ORVEX_FIELD(Public, price)).field(ORVEX_FIELD(Public, quantity)).field(ORVEX_FIELD(Public, itemKind))
     .field(ORVEX_FIELD(Public, priceKind))
     .method(ORVEX_METHOD(Public, ReadFrom), {"node"}).method(ORVEX_METHOD(Public, Parse), {"node"})
     .method(ORVEX_STATIC_METHOD(Public, IsNodeUsable), {"node"})
     .method(ORVEX_METHOD(Public, GetId)).method(ORVEX_METHOD(Public, SetId), {"value"})
     .method(ORVEX_METHOD(Public, LoadOwned)).method(ORVEX_METHOD(Public, MakeStoreRecord))
     .attributes(kTypePublic | kTypeSerializable);
}
