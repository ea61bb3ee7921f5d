// Moves a transform by an offset while the pointer is over the object or presses it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIButtonOffset final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonOffset);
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

    void TweenTo(Vector3 pos);
};

}  // namespace UIToolkit
