// The game's small utilities: the periodic attack trigger, the activity counter, the pooled
// item's indices, the readiness listener and the shared captions.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/ActivityCounter.h"
#include "Managed/Game/AdditiveLevelLoader.h"
#include "Managed/Game/AttackTrigger.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/LevelStartPanel.h"
#include "Managed/Game/PooledItem.h"
#include "Managed/Game/ReadyListener.h"
#include "Managed/Game/TextHolder.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// A shooter that notes the game time of every attack it is asked for.
class AttackRecorder final : public Game::EnemyBehavior {
    ORVEX_SCRIPT_CLASS(AttackRecorder);
public:
    // One list for all recorders, living as long as the program. Attacks from an earlier case stay
    // in it, so a test clears it before counting.
    static std::vector<float>& Times() { static std::vector<float> times; return times; }
    void ctor() { EnemyBehavior::ctor(); }
    void StartAttack() { Times().push_back(OrvexEngine::Time::get_time()); }
};

}  // namespace OrvexTest

// Registering the class under the test image lets the scene add it as a component like the game's
// own scripts, with its constructor and StartAttack known by name.
ORVEX_REGISTER(OrvexTest::AttackRecorder, OrvexTest::kTestScriptsImage, "", "AttackRecorder") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, StartAttack));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::AttackRecorder;

class UtilityBehaviourTest : public testing::Test {
protected:
    // The tests count 60 frames as one second of game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    // Goes from the C++ type to its script class, adds a component of that class and returns a
    // handle to the script object behind it, so a test can reach the script's fields directly.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Members are built in order and destroyed in reverse, so the tags exist before the scene and
    // outlast it.
    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
};

TEST_F(UtilityBehaviourTest, TheTriggerAttacksItsRepeatsTwoSecondsApartFromTwoSecondsOnOrForeverWithMinusOne) {
    // Over 11 seconds an endless trigger attacks at 2, 4, 6, 8 and 10 seconds, which gives the 5
    // for -1.
    const struct { int32_t repeats; size_t attacks; } cases[] = {{3, 3}, {0, 0}, {-1, 5}};
    for (const auto& c : cases) {
        GameObject& object = scene.Make("Shooter");
        Add<AttackRecorder>(object);
        ScriptRef<AttackTrigger> trigger = Add<AttackTrigger>(object);
        trigger->repeats = c.repeats;
        AttackRecorder::Times().clear();
        scene.RunFrame();   // start-up
        // The clock already includes the start-up frame, so that frame's length is taken off to
        // get the moment the waiting began.
        const float began = OrvexEngine::Time::get_time() - OrvexEngine::Time::get_deltaTime();
        Frames(60 * 11);
        const std::vector<float> times = AttackRecorder::Times();
        ASSERT_EQ(times.size(), c.attacks) << c.repeats;
        // Attack 0 is due at 2 seconds, attack 1 at 4, and so on. The tolerance of 0.05 is three
        // frames at 60 a second.
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - began, 2.0f * float(i + 1), 0.05f) << c.repeats << " " << i;
        // With no repeats the trigger gives up before looking for its shooter, so the field stays
        // empty.
        EXPECT_EQ(trigger->shooter.Get() != nullptr, c.repeats != 0);
        // Keeps this shooter from adding attacks to the shared list after its case is done.
        object.SetActive(false);
    }
}

// Switched back on, as a pooled shooter is for its next life, the trigger attacks again from then
// on; a component switched off and on, whose attacks ran on meanwhile, does not attack twice.
TEST_F(UtilityBehaviourTest, ATriggerSwitchedBackOnAttacksAgainOncePerInterval) {
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "object" : "component");
        GameObject& shooter = scene.Make("Shooter");
        Add<AttackRecorder>(shooter);
        ScriptRef<AttackTrigger> trigger = Add<AttackTrigger>(shooter);
        const auto switchOn = [&](bool on) {
            if (object) shooter.SetActive(on);
            else trigger->set_enabled(on);
        };
        AttackRecorder::Times().clear();
        Frames(60 * 3);
        // Three seconds hold one attack, at 2; the next would be due at 4.
        EXPECT_EQ(AttackRecorder::Times().size(), 1u);
        switchOn(false);
        Frames(30);
        switchOn(true);
        AttackRecorder::Times().clear();
        const float on = OrvexEngine::Time::get_time();
        Frames(60 * 5);
        const std::vector<float> times = AttackRecorder::Times();
        // The switch comes 3.5 seconds in. Had the old rhythm gone on, attacks would follow 0.5,
        // 2.5 and 4.5 seconds later. Two attacks, at 2 and 4, show that the wait starts afresh and
        // the old run is dropped, for the component as well as for the object.
        ASSERT_EQ(times.size(), 2u);
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - on, 2.0f * float(i + 1), 0.05f) << i;
        shooter.SetActive(false);
    }
}

TEST_F(UtilityBehaviourTest, ATriggerWithoutAShooterOrIntervalDoesNothing) {
    GameObject& bare = scene.Make("Bare");
    ScriptRef<AttackTrigger> alone = Add<AttackTrigger>(bare);
    GameObject& shooter = scene.Make("Shooter");
    Add<AttackRecorder>(shooter);
    ScriptRef<AttackTrigger> still = Add<AttackTrigger>(shooter);
    still->interval = 0.0f;
    AttackRecorder::Times().clear();
    Frames(60 * 5);
    EXPECT_FALSE(alone->shooter);
    // A zero interval stops the trigger before it looks for the shooter, although one is on the
    // same object.
    EXPECT_FALSE(still->shooter);
    EXPECT_TRUE(AttackRecorder::Times().empty());
}

TEST_F(UtilityBehaviourTest, AnAdditiveLoadThatCannotStartIsLoggedAndTheLoaderStays) {
    // The capture has to exist before the frames run, or the message would be missed.
    OrvexTest::LogCapture log;
    ScriptRef<AdditiveLevelLoader> loader = Add<AdditiveLevelLoader>(scene.Make("Loader"));
    Frames(3);
    EXPECT_TRUE(OrvexTest::Logged(log, "could not be loaded"));
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(loader));
}

TEST(ActivityCounterTest, StaysActiveUntilItsCountIsBackToZero) {
    // The counter is static, so whatever ran before may have left a count behind.
    ActivityCounter::Reset();
    ActivityCounter::Increment();
    ActivityCounter::Increment();
    ActivityCounter::Decrement();
    EXPECT_TRUE(ActivityCounter::isActive);
    EXPECT_EQ(ActivityCounter::count, 1);
    ActivityCounter::Decrement();
    EXPECT_FALSE(ActivityCounter::isActive);
    ActivityCounter::Increment();
    // Called with the count at 1, so it has to clear the active flag as well as the count.
    ActivityCounter::Reset();
    EXPECT_FALSE(ActivityCounter::isActive);
    EXPECT_EQ(ActivityCounter::count, 0);
}

TEST_F(UtilityBehaviourTest, APooledItemStartsOutsideAnyPoolAndResettingClearsBothIndices) {
    ScriptRef<PooledItem> item = Add<PooledItem>(scene.Make("Item"));
    EXPECT_EQ(item->poolIndex, -1);
    EXPECT_EQ(item->slotIndex, 0);
    item->poolIndex = 3;
    item->slotIndex = 7;
    EXPECT_EQ(item->ResetIndices().Get(), item.Get());
    EXPECT_EQ(item->poolIndex, -1);
    // A reset is not the same as a new item: the slot starts at 0 but is reset to -1.
    EXPECT_EQ(item->slotIndex, -1);
}

TEST_F(UtilityBehaviourTest, TheReadyListenerNotesTheFirstReadyAndStopsListening) {
    ScriptRef<ReadyListener> listener = Add<ReadyListener>(scene.Make("Listener"));
    EXPECT_FALSE(listener->isReady);
    // No frame has run yet, so the listener must have subscribed while it was being added.
    ASSERT_TRUE(LevelStartPanel::Ready);
    RaiseEvent(LevelStartPanel::Ready);
    EXPECT_TRUE(listener->isReady);
    // The listener was the one subscriber, so the event is empty once it has removed itself.
    EXPECT_FALSE(LevelStartPanel::Ready);
    listener->set_enabled(false);
}

TEST(TextHolderTest, FillsEveryCaptionOnce) {
    TextHolder::EnsureTexts();
    ScriptString* const first = TextHolder::coinsCaption.Get();
    TextHolder::EnsureTexts();
    // The pointers are compared, not the text: a second call that built an equal caption again
    // would fail here.
    EXPECT_EQ(TextHolder::coinsCaption.Get(), first);
    for (const auto* caption : {&TextHolder::coinsCaption, &TextHolder::scoreCaption, &TextHolder::waveCaption, &TextHolder::levelCaption,
                                &TextHolder::bestCaption, &TextHolder::storeCaption, &TextHolder::buyCaption, &TextHolder::ownedCaption})
        EXPECT_FALSE(ToUtf8(*caption).empty());
}

}}  // namespace ::ORVEX_FILE_ID
