// The secondary capture effect that marks a held enemy.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class EffectSnap final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EffectSnap);
public:
    // To t's place, facing the world.
    void SnapTo(const ScriptRef<OrvexEngine::Transform>& t);
};

}  // namespace Game
