// The base of the store items: an item read from a node of the game data, with its owned flag
// kept in the preferences.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class DataNodeVO;
class StoreItemVO;

class GameItemDataVO : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameItemDataVO);
public:
    ScriptRef<ScriptString> id;
    ScriptRef<DataNodeVO> sourceNode;
    bool owned;
    ScriptRef<ScriptString> title;
    ScriptRef<ScriptString> description;
    ScriptRef<ScriptString> iconName;
    int32_t price;
    int32_t quantity;
    int32_t itemKind;
    int32_t priceKind;

    virtual void ReadFrom(const ScriptRef<DataNodeVO>& node);
    virtual void Parse(const ScriptRef<DataNodeVO>& node);
    static bool IsNodeUsable(const ScriptRef<DataNodeVO>& node);
    ScriptRef<ScriptString> GetId();
    void SetId(const ScriptRef<ScriptString>& value);
    void LoadOwned();
    // The store record of an item of kind 2 or 3: keyed by the id, grouped by the price kind.
    ScriptRef<StoreItemVO> MakeStoreRecord();

protected:
    // Clone's share: the id and the data attributes, never the owned flag.
    void CopyAttributesTo(GameItemDataVO& copy);
};

}  // namespace Game
