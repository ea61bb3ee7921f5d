// Tweens the colour of a widget, material or light toward its hover and pressed colours while
// the pointer is over the object or presses it, and back to the normal colour.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIButtonColor : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonColor);
public:
    using Color = OrvexEngine::Color;

    ScriptRef<OrvexEngine::GameObject> tweenTarget;
    Color hover;
    Color pressed;
    float duration;

    void ctor();
    // Captures the normal colour first when nothing has yet; setting it changes nothing on screen.
    Color get_defaultColor();
    void set_defaultColor(Color value);

    virtual void OnHover(bool isOver);
    virtual void OnPress(bool isPressed);
    virtual void OnEnable();
    void Start();
    void OnDisable();

protected:
    Color defaultColor;
    bool started;
    bool highlighted;

    // Picks the normal colour from the target's widget, material or light, then re-applies the
    // hover state through the overridable enable.
    void Init();

private:
    void TweenTo(Color color);
};

}  // namespace UIToolkit
