// The one way the screens leave a scene: a carrier that survives the change records the target,
// and the loading scene loads it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class SceneChanger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SceneChanger);
public:
    ScriptRef<ScriptString> targetScene;
    ScriptRef<ScriptString> spareScene;

    void ctor();
    void LoadTargetScene();

private:
    ScriptRef<OrvexEngine::GameObject> carrierSent;   // the carrier of the change under way
};

}  // namespace Game
