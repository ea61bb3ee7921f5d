// The store's items by kind, id and group, loaded from the catalogue section of the game
// configuration.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class GameItemDataVO;
class StoreItemVO;

class Catalogue final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Catalogue);
public:
    using Str = ScriptRef<ScriptString>;
    using StoreItems = System::Dictionary<Str, ScriptRef<StoreItemVO>>;
    using ItemMap = System::Dictionary<Str, ScriptRef<GameItemDataVO>>;

    // The kind and group dictionaries are keyed by the record's key, and a later record with the
    // same key replaces the earlier one.
    ScriptRef<StoreItems> kindTwoItems;
    ScriptRef<StoreItems> kindThreeItems;
    // Holds every loaded item, whatever its kind, under the item's own id.
    ScriptRef<ItemMap> itemsById;
    // A record in a group is also in the dictionary of its kind.
    ScriptRef<StoreItems> groupOneItems;
    ScriptRef<StoreItems> groupTwoItems;
    ScriptRef<StoreItems> groupThreeItems;
    // The award granted last; reported with the award.
    Str currentAwardName;

    // Empty until the first Instance call.
    static inline ScriptRef<Catalogue> instance;
    static inline Str specialItemKey;
    ORVEX_STATIC_EVENT(ItemsChanged, System::Action<>);
    ORVEX_STATIC_EVENT(PurchaseStarted, System::Action<>);
    ORVEX_STATIC_EVENT(PurchaseFinished, System::Action<>);

    void ctor();
    static ScriptRef<Catalogue> Instance();
    // Adds and replaces but empties nothing, so entries of an earlier load remain unless the same
    // id or key comes again.
    void Load(const ScriptRef<System::List<ScriptRef<GameItemDataVO>>>& records);
    // Static, yet it works on the shared instance and creates an empty one if need be, giving 0.
    static int32_t CountAffordable();
    Str get_CurrentAwardName();

private:
    void PlaceInGroup(const ScriptRef<StoreItemVO>& record);
};

}  // namespace Game
