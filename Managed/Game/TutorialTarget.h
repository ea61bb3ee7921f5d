// The tutorial's target on the planet: the first contact of the player's layer plays the clip
// its source names (or removes the target when it has no such clip) and raises `Reached`.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Animation; class Collider; class GameObject; }

namespace Game {

class TutorialTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TutorialTarget);
public:
    // The layer whose contacts reach the target.
    static constexpr int32_t kReachingLayer = 21;

    ScriptRef<OrvexEngine::Collider> hitCollider;
    ScriptRef<OrvexEngine::Animation> clipAnimation;
    ScriptRef<OrvexEngine::GameObject> clipSource;
    ORVEX_EVENT(Reached, System::Action<>);

    void PlayOrVanish();

private:
    void Start();
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace Game
