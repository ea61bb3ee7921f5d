// Passes the collisions its object meets on to whoever listens, with the object itself.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Collision; }

namespace Game {

class CollisionEventRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionEventRelay);
public:
    using Handler = System::Action<ScriptRef<OrvexEngine::GameObject>, ScriptRef<OrvexEngine::Collision>>;
    ORVEX_EVENT(Collided, Handler);

private:
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
};

}  // namespace Game
