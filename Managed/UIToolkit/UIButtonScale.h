// Scales a transform per axis while the pointer is over the object or presses it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIButtonScale final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonScale);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<OrvexEngine::Transform> tweenTarget;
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
    Vector3 restValue;
    bool started;
    bool highlighted;

    void TweenTo(Vector3 scale);
};

}  // namespace UIToolkit
