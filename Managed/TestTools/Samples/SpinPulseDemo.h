// Spins its object a fixed angle every frame, and makes it bob up and down, each leg after the start
// delay, while its scale eases toward the target scale.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Transform; }

namespace TestTools::Samples {

class SpinPulseDemo final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SpinPulseDemo);
public:
    ScriptRef<OrvexEngine::Transform> ownTransform;
    OrvexEngine::Vector3 spin;
    bool rising;
    float speed;
    float legDuration;
    float startDelay;
    OrvexEngine::Vector3 targetScale;

    void ctor();
    void Awake();
    void Start();
    Enumerator Spin();
    Enumerator Pulse();
};

}  // namespace TestTools::Samples
