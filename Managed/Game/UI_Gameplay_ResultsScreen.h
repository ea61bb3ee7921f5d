// The screen at the end of a level: given the level's result it plays an opening clip, shows the
// base score, adds the bonus lines one by one, plays a closing clip, and then presses its menu
// request button and tells the HUD through a static event. Its clips and waits follow real time,
// so it runs while the game is paused.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Component; class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class LevelResult;
class SceneChanger;
class VYRN_Gameplay_UIRequest;

class UI_Gameplay_ResultsScreen : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ResultsScreen);
public:
    using Str = ScriptRef<ScriptString>;
    using Labels = ScriptArrayOf<ScriptRef<UIToolkit::UILabel>>;

    static constexpr int32_t kLineCount = 7;
    static constexpr int32_t kTallyCount = 5;
    // The tally's steps, after the reveal delay and one a reveal time apart: the lives, the
    // standing blocks and the time bonus.
    static constexpr int32_t kStepCount = 3;
    static constexpr int32_t kStepsShown = 3;
    static constexpr int32_t kPointsSummed = 4;
    // The value column's lines: the base score (first and last), the tally line and its total.
    static constexpr int32_t kBaseLine = 0;
    static constexpr int32_t kTallyLine = 4;
    static constexpr int32_t kTotalLine = 5;
    static constexpr int32_t kLastLine = 6;

    Str screenName;
    Str spareText;
    ScriptRef<Labels> valueLabels;
    ScriptRef<Labels> captionLabels;
    ScriptRef<ScriptArrayOf<Str>> savedCaptions;
    ScriptRef<OrvexEngine::GameObject> clipHost;
    // Pressed when the results are finished.
    ScriptRef<VYRN_Gameplay_UIRequest> menuRequest;
    ScriptRef<LevelResult> result;
    ScriptRef<SceneChanger> sceneChanger;
    float revealDelay;
    float revealTime;
    // The points of the lives, blocks and time steps, the steps shown and the points summed.
    ScriptRef<ScriptArrayOf<int32_t>> tallies;
    float tallyScale;

    ORVEX_STATIC_EVENT(ResultsFinished, System::Action<>);
    ORVEX_STATIC_EVENT(ResultReported, System::Action<int32_t, int32_t>);

    void ctor();
    void Start();
    void SetShown(bool shown);
    void Show(const ScriptRef<LevelResult>& record);
    void OnOpened();
    uint32_t TallyStep(double multiplier, uint32_t count);
    void Finish();
    void OnClosed();
    virtual void Report(int32_t first, int32_t second);
    void Continue();

private:
    // Plays the clip of `clipHost` against real time, then calls the method of that name; a
    // missing clip is skipped and the method called at once.
    void PlayClipThen(const char* clip, const char* method);
    void SetValue(int32_t line, const Str& text);
    // Shows a step's line and the total of the base, the points counted before it and its own.
    uint32_t ShowStep(double multiplier, uint32_t count, uint32_t countedBefore);
    // Shows the step and keeps its points in the tallies.
    void RunStep(int32_t step);
    Enumerator RunResultsTally();
};

}  // namespace Game
