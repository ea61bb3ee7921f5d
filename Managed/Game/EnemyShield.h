// The shield of a gunship: its pieces absorb a fixed number of collisions, showing the damage by
// the offset of a crack texture, and break, their colliders off, when none is left.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {
class Collision;
class Material;
class Transform;
}

namespace Game {

class CollisionRelay;

class EnemyShield final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyShield);
public:
    ScriptRef<ScriptString> poolName;
    ScriptRef<OrvexEngine::Transform> hitEffectPrefab;
    ScriptRef<OrvexEngine::Material> crackMaterial;
    ScriptRef<ScriptArrayOf<ScriptRef<CollisionRelay>>> parts;
    int32_t hitsLeft;
    int32_t maxHits;

    ORVEX_STATIC_EVENT(ShieldDestroyed, System::Action<>);

    void ctor();
    void OnPartHit(const ScriptRef<CollisionRelay>& part, const ScriptRef<OrvexEngine::Collision>& collision);
    void Restore();
    void Reset();
    void EnableParts();
    void SetPartsEnabled(bool value);
    // The crack texture's vertical offset for that many hits left.
    static float CrackOffset(int32_t hitsLeft);

private:
    void Start();
    void OnEnable();
    // Each part reports to this shield once, however often the shield is enabled again.
    void ListenToParts();
    // Pooled shields are copies of one prefab: each shows its own damage, on its first part's own
    // copy of the crack material, which its other parts then show too.
    void TakeOwnCrackMaterial();
    void RefreshCracks();
    void PlayClip(ScriptString* clip);
    void AnswerShot(const ScriptRef<CollisionRelay>& part, const ScriptRef<OrvexEngine::GameObject>& shot);
    static bool IsBrokenPart(const ScriptRef<CollisionRelay>& part);
};

}  // namespace Game
