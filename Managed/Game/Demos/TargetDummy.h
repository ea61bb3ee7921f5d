// A target dummy that grows and turns green while a tracker detects it and breaks into debris
// when its hit points run out.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/Target.h"

namespace OrvexEngine { class Collider; }
namespace Plugins { class TargetTracker; namespace TargetKit { class HitEffectList; } }

namespace Game {

class TargetDummy final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TargetDummy);
public:
    ScriptRef<OrvexEngine::Component> debrisPrefab;
    int32_t hitPoints;
    OrvexEngine::Color savedColor;
    bool destroyed;

    void ctor();
    void Enlarge(const ScriptRef<Plugins::TargetTracker>& tracker);
    void Highlight(const ScriptRef<Plugins::TargetTracker>& tracker);
    void ResetScale(const ScriptRef<Plugins::TargetTracker>& tracker);
    void RestoreColor(const ScriptRef<Plugins::TargetTracker>& tracker);
    void OnHit(const ScriptRef<Plugins::TargetKit::HitEffectList>& effects, Plugins::TargetKit::Target target,
               const ScriptRef<OrvexEngine::Collider>& collider);

private:
    void Start();
};

}  // namespace Game
