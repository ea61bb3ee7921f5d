// The sectors of the game data, in data order.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class SectorDataVO;

class SectorListVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SectorListVO);
public:
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<SectorDataVO>>> sectorIndex;
    ScriptRef<System::List<ScriptRef<SectorDataVO>>> sectors;
    ScriptRef<ScriptString> defaultSelection;
    // The application's name.
    ScriptRef<ScriptString> appName;
    void ctor();
};

}  // namespace Game
