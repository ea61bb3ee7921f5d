// One icon of the unit status row: idle, then busy with a countdown fill while a unit of the
// player holds a target, then refilling back to idle once the unit lets it go.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace UIToolkit { class UISprite; class UIWidget; }

namespace Game {

class UI_Gameplay_UnitStatusIcon final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_UnitStatusIcon);
public:
    ScriptRef<UIToolkit::UIWidget> iconWidget;
    ScriptRef<UIToolkit::UISprite> fillSprite;
    ScriptRef<UIToolkit::UIWidget> overlayWidget;
    float beginTime;
    float duration;
    OrvexEngine::Color introColour;
    OrvexEngine::Color idleColour;
    bool busy;

    // The intro's colour tween time and the time unit of the refill.
    static inline float tweenDuration = 1.0f;

    bool IsBusy() { return busy; }
    // The overlay's x scale.
    float IconWidth();
    void ShowIdle();
    void PlayIntro();
    void Begin(float seconds);
    void End();
    Enumerator CountDown();
    Enumerator Refill();
    Enumerator EaseFill();

private:
    void Start();
};

}  // namespace Game
