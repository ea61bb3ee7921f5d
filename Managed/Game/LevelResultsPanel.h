// The results panel of a level's end: a phase machine on real time that counts the kills up one
// line at a time, shows the two value lines, then moves the progress toward its target and ends
// once the score goal is shown or the progress has settled.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace UIToolkit { class UILabel; }

namespace Game {

class LevelResultsPanel : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelResultsPanel);
public:
    using Str = ScriptRef<ScriptString>;
    using Labels = System::List<ScriptRef<UIToolkit::UILabel>>;

    Str suffixText;
    ScriptRef<UIToolkit::UILabel> countLine;
    ScriptRef<UIToolkit::UILabel> valueLineA;
    ScriptRef<UIToolkit::UILabel> valueLineB;
    ScriptRef<UIToolkit::UILabel> progressLine;
    ScriptRef<UIToolkit::UILabel> scoreLabel;
    // Six headings, each shown with its text as its phase comes.
    ScriptRef<Labels> headingLabels;
    ScriptRef<System::List<Str>> headingTexts;
    // The result counted up.
    int32_t killsCounted;
    int32_t pointsPerKill;
    int32_t valueA;
    float valueB;
    float progressTarget;
    int32_t scoreGoal;
    float firstDelay;
    float countInterval;
    bool finished;
    int32_t count;
    float progress;
    int32_t shownScore;
    int32_t phase;
    float progressSpeed;

    void ctor();
    // Shows the score that `total` and the progress give, and answers it.
    int32_t ShowScore(float shownProgress, int32_t total);
    virtual void OnTallyDone();
    void Finish();
    Enumerator RunTally();

private:
    void ShowHeading(int32_t number);
};

}  // namespace Game
