// The one way the screens leave a scene: a carrier that survives the change records the target,
// and the loading scene loads it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class SceneLoadCarrier;

class SceneChanger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SceneChanger);
public:
    ScriptRef<ScriptString> targetScene;
    ScriptRef<ScriptString> spareScene;

    void ctor();
    void LoadTargetScene();

private:
    ScriptRef<SceneLoadCarrier> carrierSent;   // the carrier of the change under way
};

}  // namespace Game
