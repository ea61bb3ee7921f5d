// The hit rule both target dummies share: damage effects take whole points off, and a dummy out
// of points leaves its debris behind and goes inactive.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Collider; class Component; class MonoBehaviour; }
namespace Plugins::TargetKit { class HitEffectList; }

namespace Game {

inline constexpr char kDummyDamageEffect[] = "Damage";

// Logs the collider by name when it is alive; true when this hit broke the dummy.
bool ApplyDummyHit(OrvexEngine::MonoBehaviour& dummy, int32_t& hitPoints, const ScriptRef<OrvexEngine::Component>& debrisPrefab,
                   const ScriptRef<Plugins::TargetKit::HitEffectList>& effects,
                   const ScriptRef<OrvexEngine::Collider>& collider);

}  // namespace Game
