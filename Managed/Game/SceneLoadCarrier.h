// Carries the names of a scene change across the loading scene: it keeps its object alive through
// the load, and the loading screen takes the target from it and destroys it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class AsyncOperation; }

namespace Game {

class SceneLoadCarrier : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SceneLoadCarrier);
public:
    using Str = ScriptRef<ScriptString>;
    Str sourceScene;
    Str targetScene;
    ScriptRef<OrvexEngine::AsyncOperation> pendingLoad;

    void ctor();
    void Begin(const Str& source, const Str& target);
    // For a load already under way: the loading screen waits on it instead of starting one.
    void BeginWithOperation(const Str& source, const ScriptRef<OrvexEngine::AsyncOperation>& load);
    bool CarriesPendingLoad();

private:
    void SurviveAndLoadLoadingScene();
};

}  // namespace Game
