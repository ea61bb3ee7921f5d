// The panel of a won level: it titles the planet, shows the player's currency, plays a short
// reveal, walks the objective list through the objectives completed in the level and then shows
// the level tally. Its quit and retry buttons are published as two events. The game is paused
// (time scale 0) while it shows, so its waits, its clips and its press block follow real time.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class Component; class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class AnimationClipTrigger;
class LevelResult;
class UI_Gameplay_LevelTally;
class UI_Gameplay_ObjectiveList;

class UI_Gameplay_LevelCompletePanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_LevelCompletePanel);
public:
    ScriptRef<UI_Gameplay_ObjectiveList> objectiveList;
    ScriptRef<UI_Gameplay_LevelTally> tally;
    ScriptRef<AnimationClipTrigger> revealTrigger;
    ScriptRef<UIToolkit::UILabel> titleLabel;
    ScriptRef<UIToolkit::UILabel> currencyLabel;
    ScriptRef<OrvexEngine::GameObject> revealObject;
    ScriptRef<OrvexEngine::GameObject> currencyBacking;
    ScriptRef<OrvexEngine::GameObject> finalObject;
    ORVEX_EVENT(QuitRequested, System::Action<>);
    ORVEX_EVENT(RetryRequested, System::Action<>);
    int32_t summaryFinished;
    float backingBaseWidth;
    bool nothingCompleted;

    ORVEX_STATIC_EVENT(SummaryStarted, System::Action<>);

    // The backing widens by this much of its width per currency digit past the first.
    static constexpr float kBackingWidthPerDigit = 0.15f;
    static constexpr float kPressBlockSeconds = 2.0f;

    void ctor();
    void OnEnable();
    void OnDisable();
    void OnApplicationPause(bool paused);
    void ShowResult(const ScriptRef<LevelResult>& result);
    void StartSummary();
    void BeginReveal();
    void OnCurrencyChanged(int32_t ignored);
    void FinishSummary();
    // The buttons' press messages.
    void OnQuit();
    void OnRetry();
    void OnContinue();

private:
    Enumerator Reveal();
    Enumerator CloseList();
    Enumerator BlockPresses();
};

}  // namespace Game
