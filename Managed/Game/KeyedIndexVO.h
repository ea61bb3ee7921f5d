// A list of keyed entries of the game data with its index by key.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class KeyedValueVO;

class KeyedIndexVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(KeyedIndexVO);
public:
    using Entries = System::List<ScriptRef<KeyedValueVO>>;
    using Index = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<KeyedValueVO>>;
    ScriptRef<Entries> entries;
    ScriptRef<Index> byKey;

    // A key met twice raises ArgumentException.
    void BuildIndex();
};

}  // namespace Game
