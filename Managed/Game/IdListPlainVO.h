// A list of keyed entries of the game data with the list of their ids.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class KeyedValueVO;

class IdListPlainVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(IdListPlainVO);
public:
    using Entries = System::List<ScriptRef<KeyedValueVO>>;
    using Ids = System::List<ScriptRef<ScriptString>>;
    ScriptRef<Entries> entries;
    ScriptRef<Ids> ids;

    void ctor();
    void CollectIds();
    // Appends every entry's key to `ids`.
    static void AppendIds(const ScriptRef<Entries>& entries, const ScriptRef<Ids>& ids);
};

}  // namespace Game
