// The building registry in its least form: where a level's start asks for the list of the
// scene's buildings to be rebuilt. The buildings' issue gives it its list.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class BuildingRegistry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BuildingRegistry);
public:
    static void Rebuild();
};

}  // namespace Game
