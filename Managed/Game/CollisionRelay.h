// A piece of an enemy shield: the collisions it takes are passed to whoever listens, with the piece.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Collision; }

namespace Game {

class CollisionRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionRelay);
public:
    class HitHandler final : public System::TypedDelegate<void, ScriptRef<CollisionRelay>, ScriptRef<OrvexEngine::Collision>> {
        ORVEX_SCRIPT_CLASS(HitHandler);
    };
    ORVEX_EVENT(Hit, HitHandler);

private:
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
};

}  // namespace Game
