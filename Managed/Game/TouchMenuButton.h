// One 3-D button of the title's touch menu: its pressed and released looks, as a scale tween of
// the button and colour tweens of two of its widgets.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace UIToolkit { class UIWidget; }

namespace Game {

class TouchMenuButton final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchMenuButton);
public:
    ScriptRef<UIToolkit::UIWidget> mainWidget;
    ScriptRef<UIToolkit::UIWidget> secondWidget;
    OrvexEngine::Color pressedColour;
    OrvexEngine::Color restColour;
    float tweenTime;
    OrvexEngine::Vector3 pressScale;
    OrvexEngine::Vector3 restScale;

    void ctor();
    void ShowPressed();
    void ShowReleased();
    void LogPress(bool pressed);

private:
    void Start();
    void TweenTo(OrvexEngine::Vector3 scale, OrvexEngine::Color mainColour, OrvexEngine::Color secondColour);
};

}  // namespace Game
