/*
 * Walks the effect list once, lowering the caller's hit point counter in place, and swaps the
 * dummy for a debris clone once the counter is at zero or below. The return value tells the caller
 * which way it went.
 */
#include "Managed/Game/Demos/DummyHits.h"

#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/HitEffectList.h"

namespace Game {

bool ApplyDummyHit(OrvexEngine::MonoBehaviour& dummy, int32_t& hitPoints, const ScriptRef<OrvexEngine::Component>& debrisPrefab,
                   const ScriptRef<Plugins::TargetKit::HitEffectList>& effects,
                   const ScriptRef<OrvexEngine::Collider>& collider) {
    if (IsLive(collider)) LogLine(ToUtf8(dummy.get_name()) + " hit by " + ToUtf8(collider->get_name()));
    for (int32_t i = 0; i < effects->get_Count(); ++i) {
        const Plugins::TargetKit::HitEffect effect = effects->get_Item(i);
        // The cast drops the fraction of each matching effect separately: two effects of 1.9 take
        // 2 points together, not 3.
        if (effect.name && ToUtf8(effect.name) == kDummyDamageEffect) hitPoints -= int32_t(effect.value);
    }
    if (hitPoints > 0) return false;
    ScriptRef<OrvexEngine::Transform> at = dummy.get_transform();
    OrvexEngine::Object::Instantiate(debrisPrefab->get_gameObject(), at->get_position(), at->get_rotation());
    dummy.get_gameObject()->SetActive(false);
    return true;
}

}  // namespace Game
