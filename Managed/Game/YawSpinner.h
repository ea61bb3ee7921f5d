// Spins about its own y axis. The rotation's y component enters the angle as if it were
// degrees, so the spin runs slightly faster than `speed` alone.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class YawSpinner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(YawSpinner);
public:
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float speed;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
