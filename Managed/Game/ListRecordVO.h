// A named list of keyed entries of the game data, with a kind and a flag.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class KeyedValueVO;

class ListRecordVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ListRecordVO);
public:
    ScriptRef<ScriptString> name;
    int32_t kind;
    ScriptRef<System::List<ScriptRef<KeyedValueVO>>> items;
    bool enabled;

    void ctor();
};

}  // namespace Game
