// Spins its object at a number of turns a second about each axis; through its rigid body's
// fixed steps when it has one.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Rigidbody; class Transform; }

namespace UIToolkit {

class ConstantRotation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ConstantRotation);
public:
    OrvexEngine::Vector3 rotationsPerSecond;

private:
    ScriptRef<OrvexEngine::Rigidbody> mRb;
    ScriptRef<OrvexEngine::Transform> mTrans;

    void ctor() { rotationsPerSecond = OrvexEngine::Vector3(0, 0.1f, 0); }
    void Start();
    void Update();
    void FixedUpdate();
    void ApplyDelta(float delta);
};

}  // namespace UIToolkit
