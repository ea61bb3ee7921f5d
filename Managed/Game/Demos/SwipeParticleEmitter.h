// A burst of particles thrown in a swipe's direction, faster for a faster swipe.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/TouchGestures.h"

namespace OrvexEngine { class GameObject; class ParticleEmitter; }

namespace Game {

class SwipeParticleEmitter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SwipeParticleEmitter);
public:
    using SwipeDirection = Plugins::TouchGestures::SwipeDirection;

    ScriptRef<OrvexEngine::ParticleEmitter> emitter;
    float baseSpeed;
    float swipeVelocityScale;

    void ctor();
    void Start();
    // Up, down and right for those directions; left for any other value.
    void Emit(SwipeDirection direction, float velocity);
    // The swipe samples' burst: through the object's swipe emitter, when it has one.
    static void EmitOn(const ScriptRef<OrvexEngine::GameObject>& object, SwipeDirection direction, float velocity);
};

}  // namespace Game
