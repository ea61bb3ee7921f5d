// A won level's end screens built in a behaviour scene: the objective list with its row prefab,
// the level tally with its five lines and three stars, and the level-complete panel over both,
// with the game paused as the level-complete context leaves it. Objectives are made directly in
// the objective manager's lists.
#pragma once
#include <string>
#include <vector>

#include "Managed/Game/Objective.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace OrvexEngine { class Animation; class GameObject; }
namespace Game {
class LevelResult;
class PlanetDataVO;
class UI_Gameplay_CountUpLabel;
class UI_Gameplay_LevelCompletePanel;
class UI_Gameplay_LevelTally;
class UI_Gameplay_ObjectiveElement;
class UI_Gameplay_ObjectiveList;
class UI_Gameplay_TallyLabel;
}

namespace OrvexTest {

// Hears the menu contexts that request buttons ask for.
class MenuRequestRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MenuRequestRecorder);
public:
    static inline std::vector<Game::VYRN_Gameplay_UIRequest::MenuContext> contexts;
    void Hear(Game::VYRN_Gameplay_UIRequest::MenuContext context);
};

// Records the fractions a count-up line renders.
class StepRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StepRecorder);
public:
    static inline std::vector<float> steps;
    void Record(float t);
};

class LevelEndTest : public FreshInstallTest {
protected:
    using Row = ScriptRef<Game::UI_Gameplay_ObjectiveElement>;

    void SetUp() override;
    void TearDown() override;

    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Managed(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    // A clip of that name (also its state's name), a second long, that changes nothing visible.
    ScriptRef<OrvexEngine::AnimationClip> MakeClip(const char* name);

    // An objective of the level (drawn: only in the pool the list draws from).
    static ScriptRef<Game::Objective> MakeObjective(const char* id, int32_t state, bool drawn = false);
    // The current planet, with its ids and display name.
    static ScriptRef<Game::PlanetDataVO> SelectPlanet(const char* id, const char* name);
    static ScriptRef<Game::LevelResult> MakeResult();

    void BuildList();
    void BuildTally();
    void BuildPanel();

    Row SlotRow(int32_t slot);
    // Whether the clip is moving on real time (the driver of the animation's object plays it).
    static bool PlayingOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation,
                                  const ScriptRef<OrvexEngine::AnimationClip>& clip);
    // Whether the row is playing its show clip (it waits there until the clip's end).
    static bool Showing(const Row& row);
    static bool Completing(const Row& row);
    static std::vector<std::string> SlotIds(const ScriptRef<Game::UI_Gameplay_ObjectiveList>& list);
    // Runs frames until the tally's lines have all played their intro clips and finished.
    void RunTallyLines();
    // Real time passes a frame at a time: a tenth of a second is six frames.
    void Wait(float seconds);
    // Runs frames until the condition holds, for at most that much real time; answers whether it held.
    template <class Condition> bool WaitFor(Condition done, float seconds = 5.0f) {
        const float until = Now() + seconds;
        while (!done() && Now() < until) scene.RunFrame();
        return done();
    }
    static float Now();

    BehaviourScene scene;
    std::vector<ScriptRef<OrvexEngine::AnimationClip>> clips;
    ScriptRef<Game::UI_Gameplay_ObjectiveList> list;
    ScriptRef<Game::UI_Gameplay_ObjectiveElement> rowPrefab;
    ScriptRef<OrvexEngine::GameObject> allDone;
    ScriptRef<Game::UI_Gameplay_LevelTally> tally;
    ScriptRef<Game::UI_Gameplay_CountUpLabel> marginLine;
    ScriptRef<Game::UI_Gameplay_TallyLabel> livesLine;
    ScriptRef<Game::UI_Gameplay_TallyLabel> blocksLine;
    ScriptRef<Game::UI_Gameplay_LevelCompletePanel> panel;
    ScriptRef<OrvexEngine::GameObject> finalObject;
};

}  // namespace OrvexTest
