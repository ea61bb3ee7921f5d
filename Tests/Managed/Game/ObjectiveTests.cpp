/*
 * Exercises level objectives from the outside: each test files definitions under a planet, has the
 * manager build a level from them, sends game events or purchases, and checks state, saved flags,
 * coins and payments. Definitions, the objective lists and the events are static, so the fixture
 * clears the manager before and after every test and takes its listener off again. Order matters
 * throughout: definitions must be filed before a level is initialised, saved flags and counts must
 * be written before the objectives that read them are built, and a time limit moves only after the
 * timers start. EvaluateAll stands for the end of the level, when an objective that merely had to
 * avoid something is decided.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/CoinPickupObjective.h"
#include "Managed/Game/ComboObjective.h"
#include "Managed/Game/EnemyBehaviorVariant.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/MultiHitObjective.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveKinds.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/OnlyWeaponObjective.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/TimeLimitObjective.h"
#include "Managed/Game/TimedHitsObjective.h"
#include "Managed/Game/UseLimitObjective.h"
#include "Managed/Game/VariantFlagKillObjective.h"
#include "Managed/Game/VariantKillWhileStandingObjective.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/CountingWave.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Hears the rewards paid and the objectives the manager relays as completed.
class ObjectiveListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ObjectiveListener);
public:
    // Calls and amounts are kept apart so that a double payment can be told from a wrong amount:
    // one payment of 50 leaves rewards at 1 and rewarded at 50.
    int32_t rewards;
    int32_t rewarded;
    int32_t completed;
    void OnRewarded(int32_t amount) { ++rewards; rewarded += amount; }
    void OnCompleted(const ScriptRef<Game::Objective>&) { ++completed; }
};

}  // namespace OrvexTest

// The fixture binds both handlers by name string, so renaming one here means changing SetUp and
// TearDown as well.
ORVEX_REGISTER(OrvexTest::ObjectiveListener, OrvexTest::kTestScriptsImage, "", "ObjectiveListener") {
    c.field(ORVEX_FIELD(Public, rewards)).field(ORVEX_FIELD(Public, rewarded)).field(ORVEX_FIELD(Public, completed))
     .method(ORVEX_METHOD(Public, OnRewarded), {"amount"}).method(ORVEX_METHOD(Public, OnCompleted), {"objective"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::Objective;
using Game::ObjectiveManager;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Tests fill this by position. {"CoinPickup", "coins", "10", 50, 30} is an objective with a target
// of 10 that pays 50 when completed and costs 30 to buy. The parameter stays text because its form
// depends on the kind: a plain number for most counts, "20_5" for timed hits.
struct Definition { const char* kind; const char* id; const char* parameter; int32_t reward; int32_t skipPrice; };

// The manager with no planet filed and no level, and a listener on the reward and completion events.
class ObjectiveTest : public OrvexTest::FreshInstallTest {
protected:
    void SetUp() override {
        FreshInstallTest::SetUp();
        Clear();
        // A new listener for each test, since the expectations count from zero.
        listener = New<OrvexTest::ObjectiveListener>();
        Objective::add_Rewarded(BindDelegate<Objective::RewardHandler>(listener, "OnRewarded"));
        ObjectiveManager::add_ObjectiveCompleted(BindDelegate<System::Action<ScriptRef<Objective>>>(listener, "OnCompleted"));
    }
    // Undoes SetUp in reverse. The events are static, so a handler left on them would still be
    // called in later tests. The delegates are bound afresh here, so removal depends on two
    // delegates with the same target and method comparing equal.
    void TearDown() override {
        Objective::remove_Rewarded(BindDelegate<Objective::RewardHandler>(listener, "OnRewarded"));
        ObjectiveManager::remove_ObjectiveCompleted(BindDelegate<System::Action<ScriptRef<Objective>>>(listener, "OnCompleted"));
        Clear();
        FreshInstallTest::TearDown();
    }
    // Also called in the middle of tests that start more than one objective. Those that need a
    // clean saved flag or payment count for the next case reset these themselves next to the call.
    static void Clear() { OrvexTest::ClearObjectiveManager(); }
    // The planet "p" with these definitions, filed with the manager.
    static ScriptRef<Game::PlanetDataVO> FilePlanet(std::initializer_list<Definition> definitions) {
        ScriptRef<Game::PlanetDataVO> planet = New<Game::PlanetDataVO>();
        planet->id = Text("p");
        for (const Definition& d : definitions) {
            ScriptRef<Game::ObjectiveDef> def = New<Game::ObjectiveDef>();
            def->kind = Text(d.kind);
            def->id = Text(d.id);
            def->parameter = Text(d.parameter);
            def->reward = d.reward;
            def->skipPrice = d.skipPrice;
            planet->objectives->Add(def);
        }
        // Filing again under the same planet id adds to what is there and does not replace it; the
        // test that files one kind at a time relies on this to find them all in one level.
        ObjectiveManager::Instance()->RegisterDefinitions(planet);
        return planet;
    }
    // The one objective of a level of planet "p" with that definition, activated.
    template <class T> static ScriptRef<T> Started(Definition definition) {
        // The level has a single place, and an earlier definition still filed under "p" could take
        // it. Tests that start a second objective therefore call Clear first.
        FilePlanet({definition});
        ObjectiveManager::Instance()->InitObjectives(Text("p"), 1);
        // EXPECT and not ASSERT, because the fatal gtest macros can be used only in functions that
        // return void.
        EXPECT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 1);
        // T has to fit the class that the kind builds. Tests that loop over several kinds pass
        // Objective and use only what the base offers.
        return script_cast<T>(ObjectiveManager::LevelObjectives->get_Item(0));
    }
    // Keeps the list's order, so comparing the result checks the order of selection as well as its
    // content.
    static std::vector<std::string> Ids(const ScriptRef<ObjectiveManager::Objectives>& objectives) {
        std::vector<std::string> ids;
        for (const ScriptRef<Objective>& objective : *objectives) ids.push_back(ToUtf8(objective->id));
        return ids;
    }
    // Asks the save under the objective's own key, which tells whether it would be left out of the
    // next level built.
    static bool Saved(const ScriptRef<Objective>& objective) { return Game::SaveStateManager::GetFlag(objective->SaveKey()); }

    ScriptRef<OrvexTest::ObjectiveListener> listener;
};

TEST_F(ObjectiveTest, SavedCompleteObjectivesAreNeverBuiltAndTheFirstOthersAreSelectedOnce) {
    // Outside a level's settings the save key is made of the kind, so each definition has its own kind.
    FilePlanet({{"CoinPickup", "a", "10", 5, 5}, {"Combo", "b", "3", 5, 5}, {"Score", "c", "100", 5, 5},
                {"UseLimit", "d", "2", 5, 5}, {"TimeLimit", "e", "60", 5, 5}});
    // Marks "b" and "d" complete before the level is built; the flags are read while building, so
    // setting them afterwards would be too late.
    for (const char* kind : {"Combo", "UseLimit"}) Game::SaveStateManager::SetFlagLogged(Text(std::string("objective.") + kind), true);
    ObjectiveManager::Instance()->InitObjectives(Text("p"), 3);
    // Five definitions less the two saved ones leave a, c and e, in the order filed. All three
    // lists agree because the level asks for exactly the three that remain.
    EXPECT_EQ(Ids(ObjectiveManager::CreatedObjectives), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(Ids(ObjectiveManager::LevelObjectives), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(Ids(ObjectiveManager::ActiveObjectives), (std::vector<std::string>{"a", "c", "e"}));
    for (const ScriptRef<Objective>& objective : *ObjectiveManager::LevelObjectives) EXPECT_FALSE(objective->Selectable);
    const ScriptRef<ObjectiveManager::Objectives> none = New<ObjectiveManager::Objectives>();
    // Nothing is passed as already shown, yet nothing comes back: the three objectives lost their
    // Selectable mark when the level took them.
    EXPECT_EQ(ObjectiveManager::Instance()->SelectMore(none, 3)->get_Count(), 0);
    // A planet without definitions gives an empty level and also drops the previous level's
    // objectives, so none of them goes on listening.
    ObjectiveManager::Instance()->InitObjectives(Text("elsewhere"), 3);
    EXPECT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 0);
    EXPECT_EQ(ObjectiveManager::ActiveObjectives->get_Count(), 0);
}

TEST_F(ObjectiveTest, ALevelOfNoObjectivesSelectsNoneAndLeavesThemSelectable) {
    FilePlanet({{"CoinPickup", "a", "10", 5, 5}, {"Combo", "b", "3", 5, 5}});
    // Asking for 0 still builds both objectives; it only selects none of them, which leaves both
    // for SelectMore.
    ObjectiveManager::Instance()->InitObjectives(Text("p"), 0);
    EXPECT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 0);
    const ScriptRef<ObjectiveManager::Objectives> shown = New<ObjectiveManager::Objectives>();
    shown->Add(ObjectiveManager::CreatedObjectives->get_Item(0));
    // Two are asked for, but "a" is passed as already shown, so only "b" is left to give.
    EXPECT_EQ(Ids(ObjectiveManager::Instance()->SelectMore(shown, 2)), (std::vector<std::string>{"b"}));
    // "b" comes back although the call before returned it: drawing through SelectMore does not use
    // an objective up, unlike selection for a level.
    EXPECT_EQ(Ids(ObjectiveManager::Instance()->SelectMore(New<ObjectiveManager::Objectives>(), 2)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ObjectiveTest, EveryManagerSharesTheFiledDefinitionsWhetherFoundMadeOrMadeAgain) {
    FilePlanet({{"CoinPickup", "a", "10", 5, 5}});
    ScriptRef<ObjectiveManager> first = ObjectiveManager::Instance();
    // Destroying the manager's object forces the next Instance call to make a new one. The
    // definitions live in a static map, so they outlast it.
    OrvexEngine::Object::DestroyImmediate(first->get_gameObject());
    ScriptRef<ObjectiveManager> again = ObjectiveManager::Instance();
    EXPECT_NE(again.Get(), first.Get());
    EXPECT_TRUE(ObjectiveManager::DefinitionsByPlanet->ContainsKey(Text("p")));
    OrvexEngine::Object::DestroyImmediate(again->get_gameObject());
    // One placed in a scene before anything used the class.
    Clear();
    ScriptRef<OrvexEngine::GameObject> placed = New<OrvexEngine::GameObject>(Text("placed"));
    ScriptRef<ObjectiveManager> found = placed->AddComponent<ObjectiveManager>();
    // Instance has to find the component already in the scene; making a second manager would leave
    // two of them in play.
    EXPECT_EQ(ObjectiveManager::Instance().Get(), found.Get());
    found->InitObjectives(Text("p"), 3);
    // Clear dropped the definitions of "p", so asking for three yields an empty list and no
    // failure.
    EXPECT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 0);
    OrvexEngine::Object::DestroyImmediate(placed);
}

TEST_F(ObjectiveTest, ACoinObjectiveCompletesOnOnePickupPastItsTargetAndPaysOnce) {
    ScriptRef<Game::CoinPickupObjective> coins = Started<Game::CoinPickupObjective>({"CoinPickup", "coins", "10", 50, 30});
    EXPECT_EQ(ToUtf8(coins->ProgressText()), "0/10");
    // One pickup of 25 against a target of 10. The shown count stops at the target, so the text
    // reads "10/10" and progress is exactly 1.
    coins->OnGameEvent(25, true, true);
    EXPECT_TRUE(coins->IsComplete());
    EXPECT_EQ(ToUtf8(coins->ProgressText()), "10/10");
    EXPECT_EQ(coins->Progress(), 1.0f);
    EXPECT_TRUE(Saved(coins));
    // Completion takes the objective off the active list at once, without waiting for the level's
    // end.
    EXPECT_FALSE(ObjectiveManager::ActiveObjectives->Contains(ScriptRef<Objective>(coins)));
    // Another pickup and the evaluation at the level's end both reach a finished objective;
    // neither may pay or report it a second time.
    coins->OnGameEvent(5, true, true);
    ObjectiveManager::Instance()->EvaluateAll();
    EXPECT_EQ(listener->rewards, 1);
    EXPECT_EQ(listener->rewarded, 50);
    EXPECT_EQ(listener->completed, 1);
}

// The level-complete panel walks these: completed in play, not bought, until the level is reset.
TEST_F(ObjectiveTest, ObjectivesCompletedInPlayAreListedOnceAndABoughtOneIsNot) {
    FilePlanet({{"CoinPickup", "coins", "10", 50, 30}, {"CoinPickup", "more", "20", 50, 30}});
    ObjectiveManager::Instance()->InitObjectives(Text("p"), 2);
    const ScriptRef<Objective> coins = ObjectiveManager::LevelObjectives->get_Item(0);
    script_cast<Game::CoinPickupObjective>(coins)->OnGameEvent(25, true, true);
    // Evaluates again after the completion in play, which must not add "coins" to the completed
    // list twice.
    ObjectiveManager::Instance()->EvaluateAll();
    Game::LevelManager::set_Coins(100);
    // The 100 coins cover the skip price of 30, so "more" is complete too, but by purchase, and
    // must stay out of the list checked next.
    EXPECT_TRUE(ObjectiveManager::Instance()->BuyObjective(Text("more")));
    EXPECT_EQ(Ids(ObjectiveManager::CompletedObjectives), (std::vector<std::string>{"coins"}));
    ObjectiveManager::Instance()->ResetLevel();
    EXPECT_EQ(ObjectiveManager::CompletedObjectives->get_Count(), 0);
}

// With a limit of 2, two uses leave the objective in progress, since a third could still come, and
// only the level's end completes it. The third use fails it on the spot, and the evaluation
// afterwards must not turn that into a pass.
TEST_F(ObjectiveTest, AUseLimitPassesAtTheLevelsEndUnlessAUsePastItFailsItAtOnce) {
    struct Case { int uses; int32_t stateBeforeEnd; int32_t stateAtEnd; int32_t rewards; };
    for (Case c : {Case{2, Objective::InProgress, Objective::Complete, 1}, Case{3, Objective::Failed, Objective::Failed, 0}}) {
        SCOPED_TRACE(c.uses);
        Clear();
        // The passing case saves its flag. Left set, it would keep the next case's objective from
        // being built at all.
        Game::SaveStateManager::SetFlagLogged(Text("objective.UseLimit"), false);
        listener->rewards = 0;
        ScriptRef<Game::UseLimitObjective> limit = Started<Game::UseLimitObjective>({"UseLimit", "uses", "2", 40, 10});
        for (int i = 0; i < c.uses; ++i) limit->OnGameEvent(Text("Blaster"));
        EXPECT_EQ(limit->state, c.stateBeforeEnd);
        ObjectiveManager::Instance()->EvaluateAll();
        EXPECT_EQ(limit->state, c.stateAtEnd);
        EXPECT_EQ(listener->rewards, c.rewards);
        EXPECT_EQ(Saved(limit), c.rewards == 1);
    }
}

// Its uses count across levels: a level begun with the limit already passed is lost from the start,
// where it showed in progress with its bar filled past the end.
TEST_F(ObjectiveTest, AUseLimitKeptAcrossLevelsAndPassedInOneIsFailedInTheNext) {
    // Same class as the plain use limit, but this kind stores its count, so the level built below
    // starts from the uses made here.
    ScriptRef<Game::UseLimitObjective> limit = Started<Game::UseLimitObjective>({"PersistentUseLimit", "uses", "1", 40, 10});
    for (int i = 0; i < 2; ++i) limit->OnGameEvent(Text("Blaster"));
    EXPECT_EQ(limit->state, Objective::Failed);
    ObjectiveManager::Instance()->EvaluateAll();
    // Builds a new object from the definition still filed. The old reference would go on showing
    // the previous level's objective, so it is fetched again before any check.
    ObjectiveManager::Instance()->InitObjectives(Text("p"), 1);
    ASSERT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 1);
    limit = script_cast<Game::UseLimitObjective>(ObjectiveManager::LevelObjectives->get_Item(0));
    EXPECT_EQ(limit->count, 2);
    EXPECT_EQ(limit->state, Objective::Failed);
    // A failed objective shows an empty bar, not the 2 uses out of 1 that its count would give.
    EXPECT_EQ(limit->Progress(), 0.0f);
    ObjectiveManager::Instance()->EvaluateAll();
    EXPECT_EQ(limit->state, Objective::Failed);
    EXPECT_EQ(listener->rewards, 0);
    EXPECT_FALSE(Saved(limit));
}

// A saved count at the largest integer (a damaged save) stays failed through one more use: it
// wrapped under the limit, and the level's end found the objective complete and paid it.
TEST_F(ObjectiveTest, AUseLimitSavedAtTheLargestCountStaysFailedThroughOneMoreUse) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    ScriptRef<Game::UseLimitObjective> limit = Started<Game::UseLimitObjective>({"PersistentUseLimit", "uses", "1", 40, 10});
    // Written before the second InitObjectives, because the count is read when the objective is
    // built.
    Game::SaveStateManager::SetProgressCount(limit->SaveKey(), kLargest);
    ObjectiveManager::Instance()->InitObjectives(Text("p"), 1);
    ASSERT_EQ(ObjectiveManager::LevelObjectives->get_Count(), 1);
    limit = script_cast<Game::UseLimitObjective>(ObjectiveManager::LevelObjectives->get_Item(0));
    EXPECT_EQ(limit->state, Objective::Failed);
    limit->OnGameEvent(Text("Blaster"));
    ObjectiveManager::Instance()->EvaluateAll();
    EXPECT_EQ(limit->state, Objective::Failed);
    EXPECT_EQ(listener->rewards, 0);
    // The count stays at the largest integer after the extra use; adding 1 would wrap to the most
    // negative one, which is under the limit of 1.
    EXPECT_EQ(Game::SaveStateManager::GetProgressCount(limit->SaveKey()), kLargest);
}

// A target, use limit or time limit of 0 shows no progress until complete: it showed no number.
TEST_F(ObjectiveTest, AnObjectiveOfATargetOrLimitOf0ShowsNoProgressRatherThanNoNumber) {
    for (const char* kind : {"CoinPickup", "UseLimit", "TimeLimit", "GroundedKills"}) {
        SCOPED_TRACE(kind);
        Clear();
        ScriptRef<Objective> objective = Started<Objective>({kind, "none", "0", 10, 10});
        // Dividing 0 by 0 in floating point gives NaN, which equals nothing, so this comparison
        // would catch it as well as a wrong value.
        EXPECT_EQ(objective->Progress(), 0.0f);
    }
}

TEST_F(ObjectiveTest, ATimeLimitRunsOnlyOnceTheTimersStartAndNeverWhileAnOverlayIsOpen) {
    ScriptRef<Game::TimeLimitObjective> timed = Started<Game::TimeLimitObjective>({"TimeLimit", "fast", "10", 20, 10});
    // Raised before StartTimers, so the tick must leave all 10 seconds in place.
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->remaining, 10.0f);
    ObjectiveManager::Instance()->StartTimers();
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->remaining, 6.0f);
    // The text counts time used, not time left: 10 - 6 = 4.
    EXPECT_EQ(ToUtf8(timed->ProgressText()), "4/10");
    RaiseEvent(Game::HUDController::GamePaused);
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    // The 4 seconds that passed while paused are dropped, not saved up: the next tick after
    // resuming takes 6 to 2, not to -2.
    EXPECT_EQ(timed->remaining, 6.0f);
    RaiseEvent(Game::HUDController::GameResumed);
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->remaining, 2.0f);
    // Progress is the share of the limit used, (10 - 2) / 10.
    EXPECT_FLOAT_EQ(timed->Progress(), 0.8f);
    // 2 - 4 = -2 goes past the limit, and the objective fails on the tick itself without waiting
    // for the level's end.
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->state, Objective::Failed);
    ObjectiveManager::Instance()->EvaluateAll();
    EXPECT_EQ(listener->rewards, 0);
    // Finished, it hears the clock no more.
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    // Still -2 and not -6, which shows that the failed objective no longer handles ticks.
    EXPECT_EQ(timed->remaining, -2.0f);
}

// An unreadable limit is the largest integer, and one drawn at the level's end has never run: its
// text showed the time used wrapped to the most negative integer.
TEST_F(ObjectiveTest, ATimeLimitOfAnUnreadableParameterDrawnAtTheLevelsEndShowsItsTimeWithinTheIntegers) {
    FilePlanet({{"CoinPickup", "coins", "10", 50, 30}, {"TimeLimit", "slow", "soon", 20, 10}});
    {
        OrvexTest::LogCapture unparsable;
        // The level's only place goes to "coins". "slow" is built but not selected, so its clock
        // is never set going and it remains for SelectMore to draw.
        ObjectiveManager::Instance()->InitObjectives(Text("p"), 1);
    }
    const ScriptRef<ObjectiveManager::Objectives> drawn = ObjectiveManager::Instance()->SelectMore(ObjectiveManager::LevelObjectives, 1);
    ASSERT_EQ(Ids(drawn), (std::vector<std::string>{"slow"}));
    const ScriptRef<Objective> timed = drawn->get_Item(0);
    timed->state = Objective::Closed;   // as the objective list draws it
    // The largest 32-bit integer has no exact float and rounds up to 2147483648, one more than an
    // integer can hold. The time used must therefore be held at 2147483647, while the limit after
    // the slash is printed as the float it is.
    EXPECT_EQ(ToUtf8(timed->ProgressText()), "2147483647/" + ToUtf8(System::Single::ToString(2147483647.0f)));
}

// The level's first wave starts its clocks: nothing else did, so a time limit never ran unless an
// overlay was closed, and then it ran from that close, even before the waves began.
TEST_F(ObjectiveTest, ATimeLimitRunsFromTheFirstWaveOnAndNotFromAnOverlayClosedBeforeIt) {
    ScriptRef<Game::TimeLimitObjective> timed = Started<Game::TimeLimitObjective>({"TimeLimit", "fast", "10", 20, 10});
    OrvexTest::BehaviourScene scene;
    // Makes a named object in the scene, puts a component of the given class on it and returns the
    // script instance.
    const auto add = [&](const char* name, ScriptClass* cls) { return scene.Add(scene.Make(name), cls).GetInstance(); };
    const auto director = ScriptRef<Game::WaveDirector>::FromObject(add("director", Game::WaveDirector::StaticClass()));
    for (const char* name : {"first", "second"})
        director->waves->Add(ScriptRef<Game::MajorWaveBase>::FromObject(add(name, OrvexTest::CountingWave::StaticClass())));
    // A hint shown and closed during the countdown.
    RaiseEvent(Game::HUDController::GamePaused);
    RaiseEvent(Game::HUDController::GameResumed);
    // Closing the hint must not start the clock by itself: no wave has begun, so the 10 seconds
    // stay whole.
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->remaining, 10.0f);
    // The first wave begins while a hint is open: the clock waits for it to close.
    RaiseEvent(Game::HUDController::GamePaused);
    // Starts the timers while the overlay is still open, so being started and being paused have to
    // be tracked separately; the next tick still changes nothing.
    director->StartNextWave();
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->remaining, 10.0f);
    RaiseEvent(Game::HUDController::GameResumed);
    RaiseEvent(Game::GameFlowController::Ticked, 4.0f);
    EXPECT_EQ(timed->remaining, 6.0f);
    // It runs on through the next wave and stops past its limit.
    Game::MajorWaveBase::RaiseCompleted();
    director->BeginCurrentWave();
    // 6 - 7 = -1 fails the objective. Had the second wave set the clock back to 10, 3 seconds
    // would be left and it would still be in progress.
    RaiseEvent(Game::GameFlowController::Ticked, 7.0f);
    EXPECT_EQ(timed->state, Objective::Failed);
}

TEST_F(ObjectiveTest, BuyingAnObjectiveSpendsItsSkipPriceOnceAndSavesItWithoutReward) {
    ScriptRef<Game::CoinPickupObjective> coins = Started<Game::CoinPickupObjective>({"CoinPickup", "coins", "10", 50, 30});
    Game::LevelManager::set_Coins(20);
    // 20 coins do not cover the price of 30. A refused purchase must leave both the balance and
    // the saved flag as they were.
    EXPECT_FALSE(ObjectiveManager::Instance()->BuyObjective(Text("coins")));
    EXPECT_EQ(Game::LevelManager::get_Coins(), 20);
    EXPECT_FALSE(Saved(coins));
    Game::LevelManager::set_Coins(100);
    // There are coins enough now, but no objective in the level has this id, so nothing is spent.
    EXPECT_FALSE(ObjectiveManager::Instance()->BuyObjective(Text("other")));
    EXPECT_TRUE(ObjectiveManager::Instance()->BuyObjective(Text("coins")));
    // 100 - 30 = 70: the skip price is taken, not the reward of 50.
    EXPECT_EQ(Game::LevelManager::get_Coins(), 70);
    EXPECT_TRUE(coins->IsComplete());
    EXPECT_TRUE(Saved(coins));
    EXPECT_EQ(listener->rewards, 0);
    // A purchase completes and saves the objective without raising either event, so a listener to
    // completions never hears of it.
    EXPECT_EQ(listener->completed, 0);
    // The objective is already complete, so a second purchase is refused and the balance stays at
    // 70.
    EXPECT_FALSE(ObjectiveManager::Instance()->BuyObjective(Text("coins")));
    EXPECT_EQ(Game::LevelManager::get_Coins(), 70);
    ObjectiveManager::Instance()->SkipEnabled = false;
    EXPECT_FALSE(ObjectiveManager::Instance()->BuyObjective(Text("coins")));
}

// The game killed as the skip price is taken: after the relaunch the coins are there and the
// objective still open, where the coins were gone and the objective open.
TEST_F(ObjectiveTest, AnObjectiveBoughtAsTheGameIsKilledKeepsTheCoins) {
    ScriptRef<Game::CoinPickupObjective> coins = Started<Game::CoinPickupObjective>({"CoinPickup", "coins", "10", 50, 30});
    Game::LevelManager::set_Coins(100);
    OrvexTest::KilledAtSpend::Arm();
    // The purchase itself succeeds in the running game; what counts is what is found after the
    // relaunch.
    ASSERT_TRUE(ObjectiveManager::Instance()->BuyObjective(Text("coins")));
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    // Coins and flag have to agree after the relaunch. Here neither half of the purchase was kept:
    // the 100 coins are back and the objective is open.
    EXPECT_EQ(Game::LevelManager::get_Coins(), 100);
    EXPECT_FALSE(Saved(coins));
}

// The game killed as the completed objective's first write reaches the disk: after the relaunch
// the objective is complete with its reward paid or open without it, where it was saved complete
// and its reward lost.
TEST_F(ObjectiveTest, AnObjectiveCompletedAsTheGameIsKilledKeepsItsReward) {
    // Turns each reward into coins, so the balance after the relaunch shows whether the payment
    // was kept together with the completion.
    const auto pays = BindStaticDelegate<Objective::RewardHandler, Game::LevelManager>("AddCoins");
    Objective::add_Rewarded(pays);
    ScriptRef<Game::CoinPickupObjective> coins = Started<Game::CoinPickupObjective>({"CoinPickup", "coins", "10", 50, 30});
    Game::LevelManager::set_Coins(100);
    OrvexTest::KilledAtSpend::ArmAtFirstSave();
    coins->OnGameEvent(25, true, true);
    // Taken off before the assertions, because a failed ASSERT leaves the test at once and the
    // static event would keep the handler.
    Objective::remove_Rewarded(pays);
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    EXPECT_TRUE(Saved(coins));
    // 100 + 50 = 150. Either outcome named above would be consistent; these two checks hold the
    // code to the one where both flag and reward are kept.
    EXPECT_EQ(Game::LevelManager::get_Coins(), 150);
}

TEST_F(ObjectiveTest, ATimedHitsParameterNeedsAWindowAndAtLeastOneHitElseItFallsBack) {
    struct Case { const char* parameter; int32_t window; int32_t needed; };
    // The fallback is a window of 15 and 7 hits, and it replaces the whole parameter: "9_-2" does
    // not keep its readable window of 9. "12" has no separator and so names no hit count.
    for (Case c : {Case{"20_5", 20, 5}, Case{"15_0", 15, 7}, Case{"9_-2", 15, 7}, Case{"abc", 15, 7}, Case{"12", 15, 7}}) {
        ScriptRef<Game::TimedHitsObjective> hits = New<Game::TimedHitsObjective>();
        hits->SetParameter(Text(c.parameter));
        EXPECT_EQ(hits->window, c.window) << c.parameter;
        EXPECT_EQ(hits->needed, c.needed) << c.parameter;
        EXPECT_EQ(hits->Progress(), 0.0f) << c.parameter;
    }
}

TEST_F(ObjectiveTest, ATimedHitsDefinitionWithoutAParameterTakesTheFallbackWindowAndHits) {
    // Goes through the manager, where the test above sets the parameter directly, so the fallback
    // is checked on the path a level takes as well.
    ScriptRef<Game::TimedHitsObjective> hits = Started<Game::TimedHitsObjective>({"TimedHits", "t", "", 5, 5});
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->window, 15);
    EXPECT_EQ(hits->needed, 7);
    EXPECT_EQ(hits->Progress(), 0.0f);
}

TEST_F(ObjectiveTest, CountsOfAPlanetsObjectivesFollowTheirSavedFlagsAndAResetClearsThem) {
    ScriptRef<Game::PlanetDataVO> planet = FilePlanet({{"CoinPickup", "a", "10", 5, 5}, {"Combo", "b", "3", 5, 5}, {"Score", "c", "9", 5, 5}});
    planet->sectorId = Text("s");
    // This key is the sector "s", the planet "p", the kind "Combo" and the id "b" run together.
    // Counting for a planet goes by such keys, which is why the sector is set first.
    Game::SaveStateManager::SetFlagLogged(Text("spCombob"), true);
    EXPECT_EQ(ObjectiveManager::Instance()->CountCompleted(planet), 1);
    EXPECT_EQ(ObjectiveManager::Instance()->CountIncomplete(planet), 2);
    // Clears the flags under the same sector and planet, so the one completed objective counts as
    // incomplete again and 1 and 2 become 0 and 3.
    ObjectiveManager::Instance()->ResetPlanetObjectives(Text("s"), Text("p"));
    EXPECT_EQ(ObjectiveManager::Instance()->CountCompleted(planet), 0);
    EXPECT_EQ(ObjectiveManager::Instance()->CountIncomplete(planet), 3);
}

TEST_F(ObjectiveTest, AGuardFailsOnItsEventAndOtherwisePassesAtTheLevelsEnd) {
    // Each row pairs a guard with the event that breaks it. The lambdas capture nothing, so they
    // convert to plain function pointers. The "Blaster" guard is broken by the first shot of
    // another weapon.
    struct Case { const char* kind; void (*raise)(); };
    const Case cases[] = {{"NoHurt", [] { RaiseEvent(Game::PlayerVehicle::Hurt); }},
                          {"NoSlowDown", [] { RaiseEvent(Game::PlayerVehicle::Slowed); }},
                          {"NoCollision", [] { RaiseEvent(Game::PlayerVehicle::ObjectTouched); }},
                          {"NoBlockLost", [] { RaiseEvent(Game::BuildingBlock::BlockRemoved, true); }},
                          {"Blaster", [] { RaiseEvent(Game::WeaponBehaviour::FirstShotFired, Text("Spread")); }}};
    for (const Case& c : cases)
        for (bool happens : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (happens ? " with its event" : " without"));
            Clear();
            // The case without the event runs first and saves the guard as complete; unless that
            // is undone, the case with the event would have no objective to start.
            Game::SaveStateManager::SetFlagLogged(Text(std::string("objective.") + c.kind), false);
            listener->rewards = 0;
            ScriptRef<Objective> guard = Started<Objective>({c.kind, "guard", "", 15, 5});
            // A shot from the allowed weapon, which must leave the "Blaster" guard standing as
            // well as the other four.
            if (!happens) RaiseEvent(Game::WeaponBehaviour::FirstShotFired, Text("Blaster"));
            if (happens) c.raise();
            EXPECT_EQ(guard->state, happens ? Objective::Failed : Objective::InProgress);
            ObjectiveManager::Instance()->EvaluateAll();
            EXPECT_EQ(guard->state, happens ? Objective::Failed : Objective::Complete);
            EXPECT_EQ(guard->Progress(), happens ? 0.0f : 1.0f);
            EXPECT_EQ(listener->rewards, happens ? 0 : 1);
        }
}

TEST_F(ObjectiveTest, ComboAndMultiHitObjectivesCompleteOnlyOnTheExactCount) {
    ScriptRef<Game::ComboObjective> combo = Started<Game::ComboObjective>({"Combo", "combo", "3", 10, 5});
    // One kill too few and one too many: the count has to equal 3, so a combo of 4 does not pass
    // for one of 3.
    for (int32_t kills : {2, 4}) combo->OnGameEvent(1, kills);
    EXPECT_EQ(combo->state, Objective::InProgress);
    combo->OnGameEvent(1, 3);
    EXPECT_TRUE(combo->IsComplete());
    Clear();
    ScriptRef<Game::MultiHitObjective> multi = Started<Game::MultiHitObjective>({"MultiHit", "multi", "2", 10, 5});
    // The projectile passed is a null reference, so the handler has to work from the hit count
    // alone.
    RaiseEvent(Game::AddoProjectile::ShotHit, 1, ScriptRef<Game::AddoProjectile>());
    EXPECT_EQ(multi->state, Objective::InProgress);
    RaiseEvent(Game::AddoProjectile::ShotHit, 2, ScriptRef<Game::AddoProjectile>());
    EXPECT_TRUE(multi->IsComplete());
    // One payment from each objective. Clear does not touch the listener, so the count runs across
    // both halves of the test.
    EXPECT_EQ(listener->rewards, 2);
}

TEST_F(ObjectiveTest, EveryKindNameBuildsItsObjectiveOrIsReportedAndUnknownNamesAreRefused) {
    OrvexTest::LogCapture log;
    FilePlanet({{"Nonsense", "x", "", 0, 0}, {"Spread", "y", "", 0, 0}, {"TimedHits", "z", "20_5", 0, 0}});
    ObjectiveManager::Instance()->InitObjectives(Text("p"), 3);
    // Three were asked for, but the unknown kind is skipped and the level goes on with the two
    // that could be built.
    EXPECT_EQ(Ids(ObjectiveManager::LevelObjectives), (std::vector<std::string>{"y", "z"}));
    // The weapon's name is the kind itself: "Spread" builds an only-weapon objective that allows
    // "Spread".
    EXPECT_EQ(ToUtf8(script_cast<Game::OnlyWeaponObjective>(ObjectiveManager::LevelObjectives->get_Item(0))->allowed), "Spread");
    int refused = 0;
    for (const auto& message : log.Get()) refused += message.message.find("unknown kind 'Nonsense'") != std::string::npos;
    // Exactly one report: a refused definition is neither passed over in silence nor logged
    // repeatedly.
    EXPECT_EQ(refused, 1);
}


TEST_F(ObjectiveTest, EveryKindNameOfTheGameDataBuildsItsObjective) {
    // Filed one call at a time, so the level's order is the order of the kind table.
    for (int32_t i = 0; i < Game::kObjectiveKindCount; ++i) FilePlanet({{Game::ObjectiveKindName(i), Game::ObjectiveKindName(i), "1", 0, 0}});
    ObjectiveManager::Instance()->InitObjectives(Text("p"), Game::kObjectiveKindCount);
    ASSERT_EQ(ObjectiveManager::LevelObjectives->get_Count(), Game::kObjectiveKindCount);
    // Positions 5 and 6 are places in the kind table; inserting or moving a kind before them means
    // changing these two checks.
    EXPECT_EQ(ObjectiveManager::LevelObjectives->get_Item(5)->GetClass(), Game::VariantFlagKillObjective::StaticClass());
    EXPECT_EQ(ObjectiveManager::LevelObjectives->get_Item(6)->GetClass(), Game::VariantKillWhileStandingObjective::StaticClass());
}

TEST_F(ObjectiveTest, VariantKillsCountFlaggedDeathsOrUnflaggedOnesWhileABlockStands) {
    using Game::EnemyBehaviorVariant;
    ScriptRef<Game::VariantFlagKillObjective> flagged = Started<Game::VariantFlagKillObjective>({"VariantFlagKill", "flagged", "2", 10, 5});
    // An unflagged death, which this kind ignores. The other kind, tested below, counts only
    // unflagged ones.
    RaiseEvent(EnemyBehaviorVariant::VariantDied, false);
    EXPECT_EQ(ToUtf8(flagged->ProgressText()), "0/2");
    RaiseEvent(EnemyBehaviorVariant::VariantDied, true);
    EXPECT_EQ(ToUtf8(flagged->ProgressText()), "1/2");
    RaiseEvent(EnemyBehaviorVariant::VariantDied, true);
    EXPECT_TRUE(flagged->IsComplete());
    EXPECT_EQ(listener->rewards, 1);

    Clear();
    ScriptRef<Game::VariantKillWhileStandingObjective> standing =
        Started<Game::VariantKillWhileStandingObjective>({"VariantKillWhileStanding", "standing", "1", 10, 5});
    RaiseEvent(EnemyBehaviorVariant::VariantDied, false);   // no buildings: nothing stands
    EXPECT_EQ(standing->count, 0);
    ScriptRef<OrvexEngine::GameObject> town = New<OrvexEngine::GameObject>(Text("town"));
    ScriptRef<Game::BuildingManager> buildings = town->AddComponent<Game::BuildingManager>();
    ScriptRef<Game::Building> building = town->AddComponent<Game::Building>();
    // The building counts only once it is in the manager's list, and then only if it holds a
    // block, so the conditions are met one at a time.
    buildings->Buildings->Add(building);
    RaiseEvent(EnemyBehaviorVariant::VariantDied, false);   // its building holds no block yet
    EXPECT_EQ(standing->count, 0);
    building->BlockCount = 1;
    // A block stands now, but the death is flagged, so the count stays at 0; the unflagged death
    // that follows meets both conditions.
    RaiseEvent(EnemyBehaviorVariant::VariantDied, true);
    EXPECT_EQ(standing->count, 0);
    RaiseEvent(EnemyBehaviorVariant::VariantDied, false);
    EXPECT_TRUE(standing->IsComplete());
    EXPECT_EQ(listener->rewards, 2);
    OrvexEngine::Object::DestroyImmediate(town);
    // The static pointer would otherwise go on referring to the component destroyed with the town,
    // and later tests would find it.
    Game::BuildingManager::SingletonInstance = nullptr;
}

// With no vehicle in play any coin change completes it, and both its reward and a purchase's price
// are coin changes: the reward paid itself again until the stack ran out, and a purchase paid the
// reward twice on top of the coins it cost.
TEST_F(ObjectiveTest, ACoinChangeObjectiveWithNoVehiclePaysItsRewardOnceAndNoneWhenBought) {
    struct Case { const char* how; bool bought; int32_t rewards; int32_t coins; };
    const auto pays = BindStaticDelegate<Objective::RewardHandler, Game::LevelManager>("AddCoins");
    Objective::add_Rewarded(pays);
    // Completed by a change of 5: 100 + 5 + 50 = 155, the reward paid once even though paying it
    // is a coin change too. Bought: 100 - 30 = 70, with no reward.
    for (const Case& c : {Case{"completed", false, 1, 155}, Case{"bought", true, 0, 70}}) {
        SCOPED_TRACE(c.how);
        Clear();
        Game::SaveStateManager::SetFlagLogged(Text("objective.GroundedCoinChanges"), false);
        listener->rewards = listener->completed = 0;
        const ScriptRef<Objective> changes = Started<Objective>({"GroundedCoinChanges", "changes", "3", 50, 30});
        // Setting the balance does not count as a coin change; if it did, the objective would
        // already be complete and paid before the purchase below.
        Game::LevelManager::set_Coins(100);
        if (c.bought) EXPECT_TRUE(ObjectiveManager::Instance()->BuyObjective(Text("changes")));
        else Game::LevelManager::AddCoins(5);
        EXPECT_TRUE(changes->IsComplete());
        EXPECT_TRUE(Saved(changes));
        EXPECT_EQ(listener->rewards, c.rewards);
        // Completions match rewards in both cases: one of each when completed in play, none when
        // bought.
        EXPECT_EQ(listener->completed, c.rewards);
        EXPECT_EQ(Game::LevelManager::get_Coins(), c.coins);
    }
    Objective::remove_Rewarded(pays);
}

}}  // namespace ::ORVEX_FILE_ID
