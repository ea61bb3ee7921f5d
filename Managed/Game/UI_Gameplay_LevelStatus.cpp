/*
 * Keeps the in-level display of score, currency, combo and wave in step with the level manager.
 * Wire connects each of the manager's static events to one handler when the object is enabled and
 * disconnects the same set when it is disabled. The score is rolled up over several frames by a
 * coroutine, which SetScoreTarget restarts for each new target, while the other values are written
 * at once and animated with tweens. The backings behind score and currency are resized when their
 * text changes length. Awake records the original scales and wave colour, which later animations
 * build on or return to.
 */
#include "Managed/Game/UI_Gameplay_LevelStatus.h"

#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Vector3;
using UIToolkit::TweenColor;
using UIToolkit::TweenScale;
using UIToolkit::UITweener;

namespace { namespace ORVEX_FILE_ID {
constexpr float kBackingTweenTime = 1.0f;
constexpr float kScorePulseTime = 0.2f;
constexpr float kFlyInTime = 0.3f;
constexpr float kFlyInRise = 6.0f;
constexpr int32_t kHighComboFrom = 15;
// The backings' ease, as the toolkit numbers it.
constexpr UITweener::Easing kBackingEasing = static_cast<UITweener::Easing>(7);

// A null text counts as length 0.
int32_t TextLength(const ScriptRef<ScriptString>& text) { return text ? text->GetLength() : 0; }

// The padding is added on both sides, and the recorded height and depth are kept. With a digit
// width of 58, four characters and a padding of 10, the x scale becomes 58 * 4 + 10 * 2 = 252.
Vector3 BackingScale(float digitWidth, int32_t characters, int32_t padding, Vector3 recorded) {
    return Vector3(digitWidth * static_cast<float>(characters) + static_cast<float>(padding) * 2.0f, recorded.y, recorded.z);
}

// Begin returns the tween, and its easing is set right after the start.
void TweenBacking(const ScriptRef<OrvexEngine::GameObject>& backing, Vector3 scale) {
    if (IsLive(backing)) TweenScale::Begin(backing, kBackingTweenTime, scale)->easing = kBackingEasing;
}

ScriptRef<ScriptString> CoinsText() { return System::Int32::ToString(LevelManager::get_Coins()); }
}}  // namespace ::ORVEX_FILE_ID


void UI_Gameplay_LevelStatus::ctor() {
    scoreDigitWidth = 58.0f;
    scoreFlashTime = 1.0f;
    wavePulseTime = 1.0f;
    scorePulseScale = Vector3::get_one();
    wavePulseScale = Vector3::get_one();
    currencyDigitWidth = 58.0f;
    // No text has a length of -1, so the first currency change counts as a change of length and
    // sizes the backing. OnEnable sets the same mark again.
    currencyDigits = -1;
    currencyFadeDelay = 1.0f;
    currencyFadeTime = 1.0f;
    scoreRate = 1.0f;
}

// Recorded before the handlers are wired, since those recolour the wave label and rescale the
// backings. The y and z of the recorded scales are reused for each resize.
void UI_Gameplay_LevelStatus::Awake() {
    if (IsLive(waveLabel)) waveLabelColor = waveLabel->get_color();
    if (IsLive(scoreBacking)) scoreBackingScale = scoreBacking->get_transform()->get_localScale();
    if (IsLive(currencyBacking)) currencyBackingScale = currencyBacking->get_localScale();
}

void UI_Gameplay_LevelStatus::OnEnable() {
    Wire(true);
    // The fly-in ends where the object stands now and starts 6 units above it. Both points are
    // fixed here, and OnCurrencyChanged moves the object between them.
    if (IsLive(currencyFlyIn)) flyInTo = currencyFlyIn->get_transform()->get_localPosition();
    flyInFrom = flyInTo + Vector3(0.0f, ORVEX_FILE_ID::kFlyInRise, 0.0f);
    currencyDigits = -1;
}

void UI_Gameplay_LevelStatus::OnDisable() { Wire(false); }

// The level manager's callbacks: level selected is its score reset, the currency its coins, the
// combo end its expiry and the wave change its wave start.
void UI_Gameplay_LevelStatus::Wire(bool subscribe) {
    const ScriptRef<UI_Gameplay_LevelStatus> self(this);
    std::recursive_mutex& monitor = Orvex::Script::ClassMonitor(LevelManager::StaticClass());
    Toggle(subscribe, monitor, LevelManager::ScoreReset, BindDelegate<LevelManager::ScoreCallback>(self, "OnLevelSelected"));
    Toggle(subscribe, monitor, LevelManager::ScoreChanged, BindDelegate<LevelManager::ScoreCallback>(self, "SetScoreTarget"));
    Toggle(subscribe, monitor, LevelManager::CoinsChanged, BindDelegate<LevelManager::CountCallback>(self, "OnCurrencyChanged"));
    Toggle(subscribe, monitor, LevelManager::ComboChanged, BindDelegate<LevelManager::ComboCallback>(self, "OnComboChanged"));
    Toggle(subscribe, monitor, LevelManager::ComboTick, BindDelegate<LevelManager::TickCallback>(self, "OnComboTimer"));
    Toggle(subscribe, monitor, LevelManager::ComboExpired, BindDelegate<LevelManager::NoticeCallback>(self, "OnComboEnded"));
    Toggle(subscribe, monitor, LevelManager::WaveStarted, BindDelegate<LevelManager::CountCallback>(self, "OnWaveChanged"));
}

// A target of 0 is stored and nothing else happens: the label and the shown score stay, and a roll
// still running ends at its next pass because the shown score is no longer below the target.
void UI_Gameplay_LevelStatus::SetScoreTarget(uint32_t value) {
    scoreTarget = value;
    if (value == 0) return;
    // The old score lowers the rate by a quarter of its value: going from 400 to 500 gives 500 -
    // 100 = 400, and starting from 0 gives 500.
    scoreRate = static_cast<float>(value) - scoreShown * 0.25f;
    if (IsLive(scoreLabel)) {
        // The label holds the flash colour during the roll; ScoreRollUp fades it to white on
        // arrival.
        scoreLabel->set_color(scoreFlashColor);
        TweenColor::Begin(scoreLabel->get_gameObject(), scoreFlashTime, scoreFlashColor);
    }
    if (IsLive(scorePulse)) TweenScale::Begin(scorePulse, ORVEX_FILE_ID::kScorePulseTime, scorePulseScale);
    // A roll still running is stopped first, as two of them would both advance scoreShown. The new
    // one carries on from the score shown so far.
    StopCoroutine("ScoreRollUp"_s);
    StartCoroutine("ScoreRollUp"_s);
}

// Advances the shown score once per frame until it meets the target. The start time is taken from
// the real clock, so the roll does not depend on the time scale.
Enumerator UI_Gameplay_LevelStatus::ScoreRollUp() {
    int32_t shownLength = ORVEX_FILE_ID::TextLength(System::Single::ToString(scoreShown));
    rollStartTime = OrvexEngine::Time::get_realtimeSinceStartup();
    while (scoreShown < static_cast<float>(scoreTarget)) {
        rollNowTime = OrvexEngine::Time::get_realtimeSinceStartup();
        rollElapsed = rollNowTime - rollStartTime;
        const float target = static_cast<float>(scoreTarget);
        // The elapsed time is counted from the start of the roll and not from the last frame, so
        // the steps grow. At a rate of 400 the step is at most 40 after 0.1 seconds and at most 80
        // after 0.2. MoveTowards does not pass the target, which makes the exact comparison below
        // reliable.
        scoreShown = OrvexEngine::Mathf::MoveTowards(scoreShown, target, scoreRate * rollElapsed);
        // The cast drops the fraction, so 41.9 is shown as 41.
        const ScriptRef<ScriptString> text = System::Int64::ToString(static_cast<int64_t>(scoreShown));
        // The backing is tweened when the number of characters changes, as from 99 to 100, and not
        // on each step.
        if (ORVEX_FILE_ID::TextLength(text) != shownLength) {
            shownLength = ORVEX_FILE_ID::TextLength(text);
            if (IsLive(scoreBacking))
                ORVEX_FILE_ID::TweenBacking(scoreBacking->get_gameObject(), ORVEX_FILE_ID::BackingScale(scoreDigitWidth, shownLength, scorePadding, scoreBackingScale));
        }
        if (IsLive(scoreLabel)) scoreLabel->set_text(text);
        if (scoreShown == target) {
            scoreRate = 0.0f;
            scoreShown = target;
            // The score settles with the wave's pulse time and scale, so changing those two fields
            // alters the score's animation as well.
            if (IsLive(scoreLabel)) TweenColor::Begin(scoreLabel->get_gameObject(), wavePulseTime, Color::get_white());
            if (IsLive(scorePulse)) TweenScale::Begin(scorePulse, wavePulseTime, wavePulseScale);
        }
        auto frameEnd = New<OrvexEngine::WaitForEndOfFrame>();
        co_yield frameEnd;
    }
    // A lower target than the shown score ends at once and leaves the label as it is.
    if (scoreShown == static_cast<float>(scoreTarget)) {
        ScriptRef<ScriptObject> none;
        co_yield none;
    }
}

// Fills the currency display at level start without the flash and fly-in of a later change. The
// backing takes its size at once, and the stored length keeps the next change of equal length from
// resizing it again.
void UI_Gameplay_LevelStatus::OnLevelSelected(uint32_t value) {
    SetScoreTarget(value);
    const ScriptRef<ScriptString> coins = ORVEX_FILE_ID::CoinsText();
    if (IsLive(currencyLabel)) currencyLabel->set_text(coins);
    currencyDigits = ORVEX_FILE_ID::TextLength(coins);
    if (IsLive(currencyBacking))
        currencyBacking->set_localScale(ORVEX_FILE_ID::BackingScale(currencyDigitWidth, currencyDigits, currencyPadding, currencyBackingScale));
}

void UI_Gameplay_LevelStatus::OnCurrencyChanged(int32_t amount) {
    const ScriptRef<ScriptString> text = System::Int32::ToString(amount);
    if (IsLive(currencyLabel)) currencyLabel->set_text(text);
    // Each change cancels the pending fade and schedules a new one, so during a quick run of coins
    // the fade waits until currencyFadeDelay has passed since the last of them.
    CancelInvoke("StartCurrencyFade"_s);
    Invoke("StartCurrencyFade"_s, currencyFadeDelay);
    // At once, so that the fly-in below gets a fresh tween instead of the one going away.
    if (IsLive(flyInTween)) OrvexEngine::Object::DestroyImmediate(flyInTween);
    // A fade from an earlier change is ended too, so that it does not run on into the new flash.
    if (IsLive(fadeTween)) OrvexEngine::Object::DestroyImmediate(fadeTween);
    // Going from 99 to 100 widens the backing, while going from 100 to 250 leaves it as it is.
    if (ORVEX_FILE_ID::TextLength(text) != currencyDigits) {
        currencyDigits = ORVEX_FILE_ID::TextLength(text);
        if (IsLive(currencyBacking))
            ORVEX_FILE_ID::TweenBacking(currencyBacking->get_gameObject(),
                               ORVEX_FILE_ID::BackingScale(currencyDigitWidth, currencyDigits, currencyPadding, currencyBackingScale));
    }
    if (IsLive(currencyLabel)) currencyLabel->set_color(currencyFlashColor);
    if (!IsLive(currencyFlyIn)) return;
    // The object is put back at the upper point first, so each change replays the whole slide of
    // 0.3 seconds.
    currencyFlyIn->get_transform()->set_localPosition(flyInFrom);
    flyInTween = UIToolkit::TweenPosition::Begin(currencyFlyIn, ORVEX_FILE_ID::kFlyInTime, flyInTo);
}

// Called by name through Invoke. The tween is kept in fadeTween so that the next currency change
// can destroy it.
void UI_Gameplay_LevelStatus::StartCurrencyFade() {
    if (!IsLive(currencyFade)) return;
    ScriptRef<TweenColor> fade = TweenColor::Begin(currencyFade->get_gameObject(), currencyFadeTime, currencyRestColor);
    fade->steepEasing = true;
    fadeTween = fade;
}

// The second argument, registered as kills, is not used. OnComboEnded hides the label, so it is
// switched on again here when needed.
void UI_Gameplay_LevelStatus::OnComboChanged(int32_t combo, int32_t) {
    if (IsLive(comboLabel)) {
        if (!comboLabel->get_gameObject()->get_activeSelf()) comboLabel->get_gameObject()->SetActive(true);
        comboLabel->set_text(System::Int32::ToString(combo));
    }
    // The two marks exclude each other: a combo of 14 shows the low one, a combo of 15 the high
    // one.
    if (IsLive(comboHigh)) comboHigh->SetActive(combo >= ORVEX_FILE_ID::kHighComboFrom);
    if (IsLive(comboLow)) comboLow->SetActive(combo < ORVEX_FILE_ID::kHighComboFrom);
}

// The fill goes straight to the slider; the first argument, the seconds left, is not used.
void UI_Gameplay_LevelStatus::OnComboTimer(float, float fill) {
    if (IsLive(comboBar)) comboBar->set_sliderValue(fill);
}

// Hides the label alone; the bar and the high and low marks keep their last state.
void UI_Gameplay_LevelStatus::OnComboEnded() {
    if (IsLive(comboLabel)) comboLabel->get_gameObject()->SetActive(false);
}

// The index counts from 0 and the label from 1, so index 0 is shown as "1". The label jumps to
// white and then fades back to the colour recorded in Awake.
void UI_Gameplay_LevelStatus::OnWaveChanged(int32_t index) {
    if (IsLive(waveLabel)) {
        waveLabel->set_text(System::Int32::ToString(index + 1));
        waveLabel->set_color(Color::get_white());
        TweenColor::Begin(waveLabel->get_gameObject(), wavePulseTime, waveLabelColor);
    }
    if (!IsLive(waveBadge)) return;
    // The badge jumps to its starting scale before the tween, so the pulse plays in full for each
    // wave.
    waveBadge->get_transform()->set_localScale(waveBadgeFromScale);
    TweenScale::Begin(waveBadge, wavePulseTime, wavePulseScale);
}

// Plays a sequence of targets that each add a digit, so the roll and the widening of the backing
// can both be seen. The targets are set after 1, 4, 7 and 10 seconds.
Enumerator UI_Gameplay_LevelStatus::ScoreDemo() {
    auto first = New<OrvexEngine::WaitForSeconds>(1.0f);
    co_yield first;
    for (uint32_t target : {9u, 99u, 999u}) {
        SetScoreTarget(target);
        auto wait = New<OrvexEngine::WaitForSeconds>(3.0f);
        co_yield wait;
    }
    SetScoreTarget(9999u);
}

}  // namespace Game

// StartCoroutine, Invoke and the delegates of Wire use these method names as strings, so a rename
// has to be made in both places.
ORVEX_REGISTER(Game::UI_Gameplay_LevelStatus, Game::kGameImage, "", "UI_Gameplay_LevelStatus") {
    c.field(ORVEX_FIELD(Public, scoreLabel)).field(ORVEX_FIELD(Public, scorePulse)).field(ORVEX_FIELD(Public, scoreBacking))
     .field(ORVEX_FIELD(Public, currencyFade)).field(ORVEX_FIELD(Public, currencyFlyIn)).field(ORVEX_FIELD(Public, currencyBacking))
     .field(ORVEX_FIELD(Public, currencyLabel)).field(ORVEX_FIELD(Public, flyInTween)).field(ORVEX_FIELD(Public, fadeTween))
     .field(ORVEX_FIELD(Public, comboLabel)).field(ORVEX_FIELD(Public, comboBar)).field(ORVEX_FIELD(Public, comboHigh))
     .field(ORVEX_FIELD(Public, comboLow)).field(ORVEX_FIELD(Public, waveBadge)).field(ORVEX_FIELD(Public, waveLabel))
     .field(ORVEX_FIELD(Public, scorePadding)).field(ORVEX_FIELD(Public, scoreBackingScale)).field(ORVEX_FIELD(Public, scoreDigitWidth))
     .field(ORVEX_FIELD(Public, scoreShown)).field(ORVEX_FIELD(Public, scoreTarget)).field(ORVEX_FIELD(Public, scoreFlashColor))
     .field(ORVEX_FIELD(Public, scoreFlashTime)).field(ORVEX_FIELD(Public, wavePulseTime)).field(ORVEX_FIELD(Public, scorePulseScale))
     .field(ORVEX_FIELD(Public, wavePulseScale)).field(ORVEX_FIELD(Public, currencyBackingScale))
     .field(ORVEX_FIELD(Public, currencyDigitWidth)).field(ORVEX_FIELD(Public, currencyDigits))
     .field(ORVEX_FIELD(Public, currencyPadding)).field(ORVEX_FIELD(Public, currencyFlashColor))
     .field(ORVEX_FIELD(Public, currencyRestColor)).field(ORVEX_FIELD(Public, currencyFadeDelay))
     .field(ORVEX_FIELD(Public, currencyFadeTime)).field(ORVEX_FIELD(Public, flyInFrom)).field(ORVEX_FIELD(Public, flyInTo))
     .field(ORVEX_FIELD(Public, waveLabelColor)).field(ORVEX_FIELD(Public, waveBadgeFromScale)).field(ORVEX_FIELD(Public, scoreRate))
     .field(ORVEX_FIELD(Public, rollStartTime)).field(ORVEX_FIELD(Public, rollNowTime)).field(ORVEX_FIELD(Public, rollElapsed))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnLevelSelected), {"value"}).method(ORVEX_METHOD(Public, SetScoreTarget), {"value"})
     .method(ORVEX_METHOD(Public, OnCurrencyChanged), {"amount"}).method(ORVEX_METHOD(Public, StartCurrencyFade))
     .method(ORVEX_METHOD(Public, OnComboChanged), {"combo", "kills"}).method(ORVEX_METHOD(Public, OnComboTimer), {"secondsLeft", "fill"})
     .method(ORVEX_METHOD(Public, OnComboEnded)).method(ORVEX_METHOD(Public, OnWaveChanged), {"index"})
     .method(ORVEX_METHOD(Public, ScoreRollUp)).method(ORVEX_METHOD(Public, ScoreDemo));
}
