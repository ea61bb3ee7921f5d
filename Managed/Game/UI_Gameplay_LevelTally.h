// The tally of a won level: five value lines filled one after another from the level's result
// (the two wave times, the time margin counted up, the lives and the blocks as pips), each line's
// reward after it, then the earned stars one a second. The planet's best score and stars are kept
// in the preferences; a new best reports the summed best scores to the leaderboard. Its waits and
// clips follow real time, since the game is paused while the tally shows.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Component; class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class LevelResult;
class UI_Gameplay_RatingStar;
class UI_Gameplay_StepSlot;
class UI_Gameplay_ValueLabel;

class UI_Gameplay_LevelTally final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_LevelTally);
public:
    using Str = ScriptRef<ScriptString>;
    using Components = System::List<ScriptRef<OrvexEngine::Component>>;
    using Objects = System::List<ScriptRef<OrvexEngine::GameObject>>;

    // The step slots of the HUD's bar: only their objects are used here.
    ScriptRef<System::List<ScriptRef<UI_Gameplay_StepSlot>>> stepSlots;
    ScriptRef<UIToolkit::UILabel> rewardLabel;
    ScriptRef<UIToolkit::UILabel> bestLabel;
    ScriptRef<Components> extraObjects;
    ScriptRef<OrvexEngine::GameObject> newBestBadge;
    ScriptRef<System::List<ScriptRef<UI_Gameplay_RatingStar>>> stars;
    ScriptRef<System::List<ScriptRef<UI_Gameplay_ValueLabel>>> lines;
    ScriptRef<LevelResult> record;
    ScriptRef<UI_Gameplay_ValueLabel> currentLine;
    ScriptRef<OrvexEngine::GameObject> rewardPop;
    ScriptRef<Objects> specialStarObjects;
    int32_t lineIndex;
    int32_t bestScore;
    int32_t bestStars;
    bool newBest;

    static inline Str bestKeyPrefix;

    void ctor();
    void Prepare(const ScriptRef<LevelResult>& result);
    void Show();

    // Whether the current planet is a special one (its id holds the marker).
    static bool IsSpecialPlanet();
    // The preference key of the current planet's best; none without a current planet.
    static Str BestKey();
    // Reads a stored best "score,stars" into the two values; false, changing nothing, when it
    // does not parse.
    static bool ParseBest(const Str& text, int32_t& score, int32_t& starCount);

private:
    void SetUpLine(int32_t index);
    void ReadStoredBest(const Str& key);
    void StoreBest(const Str& key);
    void ResetTally();
    void LineDone();
    Enumerator RunTally();
    Enumerator RunStars();
};

}  // namespace Game
