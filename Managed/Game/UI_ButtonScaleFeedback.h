// Scales a button up while the pointer is over it and a little while it is pressed; a release
// tweens back to the rest scale and can tell a receiver when that tween ends.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; class Transform; }
namespace UIToolkit { class TweenScale; }

namespace Game {

class UI_ButtonScaleFeedback final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_ButtonScaleFeedback);
public:
    ScriptRef<OrvexEngine::Transform> scaleTarget;
    ScriptRef<OrvexEngine::GameObject> finishReceiver;
    ScriptRef<ScriptString> finishMethod;
    OrvexEngine::Vector3 hoverScale;
    OrvexEngine::Vector3 pressedScale;
    float tweenTime;
    OrvexEngine::Vector3 baseScale;
    bool started;
    bool awakened;
    bool hovered;

    void ctor();
    virtual void OnHover(bool isOver);
    virtual void OnPress(bool isPressed);
    // Takes the rest scale once, on the first of start, hover or press.
    virtual void Start();
    virtual void OnDisable();
    virtual void OnEnable();
    virtual void Awake();

private:
    void EnsureStarted();
    ScriptRef<UIToolkit::TweenScale> TweenTo(OrvexEngine::Vector3 scale);
};

}  // namespace Game
