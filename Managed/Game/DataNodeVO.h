// A node of the game-data file as the records read it: a text value and named child entries.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class DataNodeVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DataNodeVO);
public:
    ScriptRef<ScriptString> name;
    ScriptRef<ScriptString> value;
    ScriptRef<System::List<ScriptRef<DataNodeVO>>> entries;
    void ctor();
};

}  // namespace Game
