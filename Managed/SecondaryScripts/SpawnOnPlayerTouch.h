// Makes one more copy of its prefab, at its own place, each time the player touches its trigger.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Collider; class GameObject; }

namespace SecondaryGame {

class SpawnOnPlayerTouch final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SpawnOnPlayerTouch);
public:
    ScriptRef<OrvexEngine::GameObject> prefab;

    virtual void Main() {}
    virtual void onTouched(const ScriptRef<OrvexEngine::Collider>& other);

private:
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { onTouched(other); }
};

}  // namespace SecondaryGame
