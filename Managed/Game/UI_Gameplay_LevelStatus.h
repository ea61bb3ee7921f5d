// The head-up display's running numbers of a level: the score counting up to each new value, the
// currency with a fly-in and a fade on every change, the combo with its timer bar, and the wave.
// Every value comes from the level manager's callbacks.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Component; class GameObject; class Transform; }
namespace UIToolkit { class UILabel; class UISlider; }

namespace Game {

class UI_Gameplay_LevelStatus final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_LevelStatus);
public:
    ScriptRef<UIToolkit::UILabel> scoreLabel;
    ScriptRef<OrvexEngine::GameObject> scorePulse;
    ScriptRef<OrvexEngine::Component> scoreBacking;
    ScriptRef<OrvexEngine::Component> currencyFade;
    ScriptRef<OrvexEngine::GameObject> currencyFlyIn;
    ScriptRef<OrvexEngine::Transform> currencyBacking;
    ScriptRef<UIToolkit::UILabel> currencyLabel;
    ScriptRef<OrvexEngine::Component> flyInTween;
    ScriptRef<OrvexEngine::Component> fadeTween;
    ScriptRef<UIToolkit::UILabel> comboLabel;
    ScriptRef<UIToolkit::UISlider> comboBar;
    ScriptRef<OrvexEngine::GameObject> comboHigh;
    ScriptRef<OrvexEngine::GameObject> comboLow;
    ScriptRef<OrvexEngine::GameObject> waveBadge;
    ScriptRef<UIToolkit::UILabel> waveLabel;
    int32_t scorePadding;
    OrvexEngine::Vector3 scoreBackingScale;
    float scoreDigitWidth;
    float scoreShown;
    uint32_t scoreTarget;
    OrvexEngine::Color scoreFlashColor;
    float scoreFlashTime;
    float wavePulseTime;
    OrvexEngine::Vector3 scorePulseScale;
    OrvexEngine::Vector3 wavePulseScale;
    OrvexEngine::Vector3 currencyBackingScale;
    float currencyDigitWidth;
    int32_t currencyDigits;
    int32_t currencyPadding;
    OrvexEngine::Color currencyFlashColor;
    OrvexEngine::Color currencyRestColor;
    float currencyFadeDelay;
    float currencyFadeTime;
    OrvexEngine::Vector3 flyInFrom;
    OrvexEngine::Vector3 flyInTo;
    OrvexEngine::Color waveLabelColor;
    OrvexEngine::Vector3 waveBadgeFromScale;
    float scoreRate;
    // The roll-up clock, in real seconds.
    float rollStartTime;
    float rollNowTime;
    float rollElapsed;

    void ctor();
    void OnLevelSelected(uint32_t value);
    void SetScoreTarget(uint32_t value);
    void OnCurrencyChanged(int32_t amount);
    void StartCurrencyFade();
    void OnComboChanged(int32_t combo, int32_t kills);
    void OnComboTimer(float secondsLeft, float fill);
    void OnComboEnded();
    void OnWaveChanged(int32_t index);
    Enumerator ScoreRollUp();
    Enumerator ScoreDemo();

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void Wire(bool subscribe);
};

}  // namespace Game
