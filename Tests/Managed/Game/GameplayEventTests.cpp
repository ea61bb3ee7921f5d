// The battle's gameplay events: its timed play starts when the countdown reaches 0, and its
// gameplay screen signals when the display shows the level completed.
#include <gtest/gtest.h>

#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameplayManager.h"
#include "Managed/Game/GameplayScreen.h"
#include "Managed/Game/HUDController.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Counts, in static ints, how often two static gameplay events reach a bound script object. The
// handlers are registered by name because BindDelegate is given the same strings. The test runs no
// frames: it raises the countdown and level-completed events itself and reads the counters in
// between, so a change in a count belongs to the event just raised.
class GameplayEventCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameplayEventCounter);
public:
    static inline int timed = 0;
    static inline int signalled = 0;
    void OnTimed() { ++timed; }
    void OnSignalled() { ++signalled; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::GameplayEventCounter, OrvexTest::kTestScriptsImage, "", "GameplayEventCounter") {
    c.method(ORVEX_METHOD(Public, OnTimed)).method(ORVEX_METHOD(Public, OnSignalled));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::GameplayEventCounter;

// Goes from the behaviour the scene adds to its script instance, typed as T, so that a test can
// read the script's own fields.
template <class T> ScriptRef<T> AddTo(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.Add(object, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
}

TEST(GameplayEvents, TheTimedPlayStartsOnceWhenTheCountdownReachesZeroAndTheScreenSignalsTheLevelCompleted) {
    OrvexTest::BehaviourScene scene;
    GameObject& object = scene.Make("Gameplay");
    const ScriptRef<GameplayManager> gameplay = AddTo<GameplayManager>(scene, object);
    AddTo<GameplayScreen>(scene, object);
    const ScriptRef<GameplayEventCounter> counter = New<GameplayEventCounter>();
    GameplayManager::add_TimedActionStarted(BindDelegate<System::Action<>>(counter, "OnTimed"));
    GameplayScreen::add_Signalled(BindDelegate<System::Action<>>(counter, "OnSignalled"));
    // The counts are static and would carry over if the test were repeated in one process.
    GameplayEventCounter::timed = GameplayEventCounter::signalled = 0;

    for (int32_t seconds : {2, 1}) RaiseEvent(GameFlowController::CountdownTick, seconds);
    EXPECT_EQ(GameplayEventCounter::timed, 0);
    // Here -1 means not started. A start time of 0 is valid, hence the check for at least 0 below.
    EXPECT_EQ(gameplay->actionStartTime, -1.0f);
    RaiseEvent(GameFlowController::CountdownTick, int32_t(0));
    EXPECT_EQ(GameplayEventCounter::timed, 1);
    EXPECT_GE(gameplay->actionStartTime, 0.0f);
    EXPECT_EQ(GameplayEventCounter::signalled, 0);
    RaiseEvent(HUDController::LevelCompleteShown);
    EXPECT_EQ(GameplayEventCounter::signalled, 1);

    // The events are static and outlive the scene. A newly bound delegate removes the earlier one
    // because delegates compare by target and method, not by identity.
    GameplayManager::remove_TimedActionStarted(BindDelegate<System::Action<>>(counter, "OnTimed"));
    GameplayScreen::remove_Signalled(BindDelegate<System::Action<>>(counter, "OnSignalled"));
}

}}  // namespace ::ORVEX_FILE_ID
