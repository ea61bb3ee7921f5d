// Shuttles its object along its forward axis: a leg of `legDuration` seconds one way, then the
// other, each leg after the start delay.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Transform; }

namespace TestTools::Samples {

class ShuttleDemo final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ShuttleDemo);
public:
    ScriptRef<OrvexEngine::Transform> ownTransform;
    bool forward;
    float speed;
    float legDuration;
    float startDelay;

    void ctor();
    void Start();
    Enumerator Leg();
};

}  // namespace TestTools::Samples
