// One sector of the game data, a record of the configuration: its planets in data order, and by
// id once the table is built (not written).
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class PlanetDataVO;

class SectorDataVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SectorDataVO);
public:
    ScriptRef<ScriptString> id;
    ScriptRef<ScriptString> name;
    ScriptRef<System::List<ScriptRef<PlanetDataVO>>> planetList;
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PlanetDataVO>>> planets;
    void ctor();
};

}  // namespace Game
