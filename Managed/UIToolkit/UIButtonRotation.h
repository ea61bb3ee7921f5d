// Turns a transform by Euler angles while the pointer is over the object or presses it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIButtonRotation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonRotation);
public:
    using Quaternion = OrvexEngine::Quaternion;
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<OrvexEngine::Transform> tweenTarget;
    // Euler angles in degrees.
    Vector3 hover;
    Vector3 pressed;
    float duration;

    void ctor();
    void Start();
    void OnEnable();
    void OnDisable();
    void OnPress(bool isPressed);
    void OnHover(bool isOver);

private:
    Quaternion restValue;
    bool started;
    bool highlighted;

    void TweenTo(Quaternion rot);
};

}  // namespace UIToolkit
