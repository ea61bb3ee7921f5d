// Puts a pooled effect where a player projectile strikes this object, facing out of the surface,
// and turns the projectile to face into it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine {
class Collision;
class Transform;
}

namespace Game {

class ImpactEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ImpactEffect);
public:
    ScriptRef<OrvexEngine::Transform> effectPrefab;

private:
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
    void OnCollisionExit(const ScriptRef<OrvexEngine::Collision>& collision);
};

}  // namespace Game
