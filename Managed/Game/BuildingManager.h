// The building manager in its least form: found in the scene (never made), it sets its buildings
// up at a level's start and announces changes to them. The buildings' issue gives it its
// buildings and blocks.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class BuildingManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BuildingManager);
public:
    static inline ScriptRef<BuildingManager> SingletonInstance;
    ORVEX_STATIC_EVENT(BuildingsChanged, System::Action<>);

    bool buildingsReady;

    // The scene's manager, else none.
    static ScriptRef<BuildingManager> Instance();
    void InitBuildings();
};

}  // namespace Game
