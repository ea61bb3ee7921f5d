// One slot of the head-up display's step row: an icon in its idle look, a countdown fill while a
// timed step holds it, and a refill back to the idle look once the step has ended.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class AnimationClip; }
namespace UIToolkit { class UIFilledSprite; class UIWidget; }

namespace Game {

class UI_Gameplay_StepSlot final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_StepSlot);
public:
    ScriptRef<UIToolkit::UIWidget> iconWidget;
    ScriptRef<UIToolkit::UIFilledSprite> fillSprite;
    ScriptRef<UIToolkit::UIWidget> overlayWidget;
    ScriptRef<OrvexEngine::AnimationClip> introClip;
    float beginTime;
    float duration;
    OrvexEngine::Color introColour;
    OrvexEngine::Color idleColour;
    bool busy;

    // The intro colour tween's length and the time unit of the refill.
    static inline float tweenDuration = 1.0f;

    bool IsBusy() { return busy; }
    float SlotWidth();
    void ShowIdle();
    void PlayIntro();
    void ZeroScale();
    void Begin(float seconds);
    void End();

private:
    void Start();
    Enumerator CountdownFill();
    Enumerator ReturnFill();
    Enumerator EaseFill();
};

}  // namespace Game
