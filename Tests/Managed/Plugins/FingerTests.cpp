// The gesture library's fingers, finger lists and geometric helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerCollection.h"
#include "Managed/Plugins/SingleFingerFilter.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Writes down every press and release it hears.
class FingerListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FingerListener);
public:
    static std::vector<std::string>& Heard() {
        // One list serves all listeners, so a test can read it without holding the listener that
        // Listened() binds. It outlives the test that filled it, which is why SetUp() clears it.
        static std::vector<std::string> heard;
        return heard;
    }
    void OnPressed(const ScriptRef<Plugins::Finger>& finger) { Heard().push_back("pressed " + finger->ToString()->ToUtf8()); }
    void OnReleased(const ScriptRef<Plugins::Finger>& finger) { Heard().push_back("released " + finger->ToString()->ToUtf8()); }
    // A handler with a fault of its own: it hears the finger, then throws.
    void OnPressedThenThrow(const ScriptRef<Plugins::Finger>& finger) {
        // Recording comes before the throw, so the list shows that the handler ran even though the
        // exception leaves it.
        OnPressed(finger);
        Orvex::Script::ThrowNullReference();
    }
    void OnReleasedThenThrow(const ScriptRef<Plugins::Finger>& finger) {
        OnReleased(finger);
        Orvex::Script::ThrowNullReference();
    }
};

}  // namespace OrvexTest

// The tests bind these handlers by their names as strings, which the compiler doesn't check: a
// renamed method has to change here and in the BindDelegate calls too.
ORVEX_REGISTER(OrvexTest::FingerListener, OrvexTest::kTestScriptsImage, "", "FingerListener") {
    c.method(ORVEX_METHOD(Public, OnPressed), {"finger"}).method(ORVEX_METHOD(Public, OnReleased), {"finger"})
     .method(ORVEX_METHOD(Public, OnPressedThenThrow), {"finger"})
     .method(ORVEX_METHOD(Public, OnReleasedThenThrow), {"finger"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexTest::FingerListener;
using Plugins::Finger;
using Plugins::FingerCollection;
using Plugins::FingerTouchPhase;
using Plugins::TouchGestures;
using Phase = Plugins::FingerTouchPhase;

// GoogleTest builds a new fixture for each test, so the scene and the captured log start fresh;
// the listener's static list is what would carry over.
class Fingers : public testing::Test {
protected:
    void SetUp() override { FingerListener::Heard().clear(); }

    // A finger whose presses and releases the listener writes down.
    ScriptRef<Finger> Listened(int32_t index) {
        ScriptRef<Finger> finger = New<Finger>(index);
        ScriptRef<FingerListener> listener = New<FingerListener>();
        finger->add_Pressed(BindDelegate<Finger::Handler>(listener, "OnPressed"));
        finger->add_Released(BindDelegate<Finger::Handler>(listener, "OnReleased"));
        return finger;
    }
    // One frame of the finger update: the report, then the down and up events.
    void Report(const ScriptRef<Finger>& finger, Phase phase, Vector2 position) {
        finger->Update(phase, position);
        finger->RaiseDownUp();
    }

    // Members are built in this order and destroyed in reverse, so the capture covers neither the
    // building of the scene nor its end, and the tests can count log lines exactly.
    OrvexTest::BehaviourScene scene;
    OrvexTest::LogCapture log;
};

TEST_F(Fingers, ATouchBeginsWithoutMovementMovesAndEndsWhereItWas) {
    ScriptRef<Finger> finger = Listened(2);
    EXPECT_EQ(finger->ToString()->ToUtf8(), "Finger2");
    scene.RunFrame();
    Report(finger, Phase::Began, Vector2(10, 20));
    EXPECT_TRUE(finger->get_isDown());
    EXPECT_EQ(finger->get_deltaPosition(), Vector2(0, 0));
    EXPECT_EQ(finger->get_distanceFromStart(), 0.0f);
    EXPECT_EQ(finger->get_startPosition(), Vector2(10, 20));
    // Kept from the first frame so that the check after the end can show that neither the moves
    // nor the end restarted the time.
    const float began = finger->get_startTime();
    scene.RunFrame();
    Report(finger, Phase::Moved, Vector2(13, 24));
    EXPECT_EQ(finger->get_previousPosition(), Vector2(10, 20));
    // 13 - 10 = 3 and 24 - 20 = 4, so the distance from the start is the hypotenuse, 5.
    EXPECT_EQ(finger->get_deltaPosition(), Vector2(3, 4));
    EXPECT_FLOAT_EQ(finger->get_distanceFromStart(), 5.0f);
    Report(finger, Phase::Moved, Vector2(13, 24));   // a repeated phase is applied again
    // Applying the same report again makes (13, 24) the previous position as well, so the delta
    // drops to zero and doesn't stay at (3, 4).
    EXPECT_EQ(finger->get_deltaPosition(), Vector2(0, 0));
    Report(finger, Phase::Ended, Vector2(40, 40));
    EXPECT_FALSE(finger->get_isDown());
    EXPECT_EQ(finger->get_position(), Vector2(13, 24));   // an end keeps the positions
    EXPECT_EQ(finger->get_startTime(), began);
    // Three reports kept the finger down, but only the first of them raised a press: the events
    // follow the change between up and down, not each report.
    EXPECT_EQ(FingerListener::Heard(), (std::vector<std::string>{"pressed Finger2", "released Finger2"}));
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(Fingers, AHandlerThatThrowsHearsEachPressAndReleaseOnce) {
    ScriptRef<Finger> finger = New<Finger>(1);
    ScriptRef<FingerListener> listener = New<FingerListener>();
    finger->add_Pressed(BindDelegate<Finger::Handler>(listener, "OnPressedThenThrow"));
    finger->add_Released(BindDelegate<Finger::Handler>(listener, "OnReleasedThenThrow"));
    // The exception passes through RaiseDownUp() to the caller. The finger must count the press as
    // raised before the handler runs, or each following frame would raise it again.
    EXPECT_ANY_THROW(Report(finger, Phase::Began, Vector2(10, 20)));
    // The press was raised; the frames after it raise nothing until the release.
    EXPECT_NO_THROW(Report(finger, Phase::Stationary, Vector2(10, 20)));
    EXPECT_NO_THROW(Report(finger, Phase::Moved, Vector2(12, 20)));
    EXPECT_ANY_THROW(Report(finger, Phase::Ended, Vector2(12, 20)));
    // The release handler has thrown by now, so this frame shows that the release isn't raised a
    // second time either.
    EXPECT_NO_THROW(Report(finger, Phase::None, Vector2(0, 0)));
    EXPECT_EQ(FingerListener::Heard(), (std::vector<std::string>{"pressed Finger1", "released Finger1"}));
}

TEST_F(Fingers, InconsistentReportsAreRepairedWithAWarning) {
    ScriptRef<Finger> finger = Listened(0);
    // Moved without Began begins there: the press still fires.
    Report(finger, Phase::Moved, Vector2(5, 6));
    // The reported Moved is turned into Began, so the finger still starts with a phase that code
    // waiting for a beginning can see.
    EXPECT_EQ(finger->get_phase(), Phase::Began);
    EXPECT_TRUE(finger->get_isDown());
    EXPECT_EQ(finger->get_startPosition(), Vector2(5, 6));
    // Each repaired report adds one line, so the counts in this test rise from 1 to 4 and the
    // index picks the newest message.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Finger0 moved without beginning"), std::string::npos);

    // A second Began is ignored and keeps the start.
    const float began = finger->get_startTime();
    // A frame passes before the second Began, so a restarted clock would give another start time
    // than the one kept.
    scene.RunFrame();
    Report(finger, Phase::Began, Vector2(50, 50));
    EXPECT_EQ(finger->get_startPosition(), Vector2(5, 6));
    EXPECT_EQ(finger->get_startTime(), began);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[1].message.find("Began twice"), std::string::npos);

    // None while down ends at the previous position; the phase reads Ended until the next None.
    Report(finger, Phase::Moved, Vector2(8, 6));
    Report(finger, Phase::None, Vector2(0, 0));
    EXPECT_FALSE(finger->get_isDown());
    EXPECT_EQ(finger->get_phase(), Phase::Ended);
    // The (0, 0) that came with None is dropped; the last position reported while down was (8, 6).
    EXPECT_EQ(finger->get_position(), Vector2(8, 6));
    ASSERT_EQ(log.Get().size(), 3u);
    Report(finger, Phase::None, Vector2(0, 0));
    EXPECT_EQ(finger->get_phase(), Phase::None);

    // An end while up is ignored, naming both phases.
    Report(finger, Phase::Ended, Vector2(0, 0));
    // The None before this one found the finger already up and added no line; the fourth line
    // belongs to the refused end.
    ASSERT_EQ(log.Get().size(), 4u);
    EXPECT_NE(log.Get()[3].message.find("from None to Ended"), std::string::npos);
    // Six reports, two of them refused or repeated, still leave one press and one release: repairs
    // must keep the two events paired.
    EXPECT_EQ(FingerListener::Heard(), (std::vector<std::string>{"pressed Finger0", "released Finger0"}));
}

TEST_F(Fingers, ListsAverageTheirFingersAndAnEmptyListAveragesToZero) {
    ScriptRef<FingerCollection> list = New<FingerCollection>();
    EXPECT_EQ(list->get_Count(), 0);
    EXPECT_EQ(list->AveragePosition(), Vector2(0, 0));
    EXPECT_EQ(list->AverageStartPosition(), Vector2(0, 0));
    EXPECT_EQ(list->AverageDistanceFromStart(), 0.0f);
    // With no finger to return, the oldest is null, and the averages above give zero without
    // dividing by the count.
    EXPECT_FALSE(list->GetOldest());

    // The finger with index 0 goes down last, so neither the index nor the place in the list alone
    // can give the right answer for the oldest.
    ScriptRef<Finger> first = New<Finger>(0), second = New<Finger>(1), third = New<Finger>(2);
    scene.RunFrame();
    // Update() alone is enough here: positions and times are settled by it, and RaiseDownUp() only
    // adds the events.
    second->Update(Phase::Began, Vector2(0, 0));
    third->Update(Phase::Began, Vector2(10, 0));   // down in the same frame as the second
    scene.RunFrame();
    first->Update(Phase::Began, Vector2(20, 20));
    second->Update(Phase::Moved, Vector2(0, 4));
    // The third finger goes in ahead of the second, with which it shares its start time, so a tie
    // decided by index would pick the wrong one.
    for (const ScriptRef<Finger>& finger : {first, third, second}) list->Add(finger);
    // The positions (20, 20), (10, 0) and (0, 4) sum to (30, 24), and a third of that is (10, 8).
    // The starts sum to (30, 20), and only the second finger has moved, by 4, which gives 20/3 and
    // 4/3 below.
    EXPECT_EQ(list->AveragePosition(), Vector2(10, 8));
    EXPECT_EQ(list->AverageStartPosition(), Vector2(10, 20.0f / 3.0f));
    EXPECT_FLOAT_EQ(list->AverageDistanceFromStart(), 4.0f / 3.0f);
    EXPECT_EQ(list->GetOldest().Get(), third.Get());   // the first of the equal times in list order
    int32_t walked = 0;
    // Iterating must agree with get_Item() in order and in length; the count after the loop
    // catches a walk that stops early.
    for (ScriptRef<Finger> finger : *list.Get()) EXPECT_EQ(finger.Get(), list->get_Item(walked++).Get());
    EXPECT_EQ(walked, 3);

    ScriptRef<Plugins::SingleFingerFilter> filter = New<Plugins::SingleFingerFilter>(third);
    ScriptRef<Plugins::IFingerList> seen = filter->Filter(list);
    ASSERT_EQ(seen->get_Count(), 1);
    EXPECT_EQ(seen->get_Item(0).Get(), third.Get());
    // The filter hands out the same list object on each of these calls, so a caller that keeps a
    // result will see it change with the next Filter(); copy the fingers out to keep them.
    EXPECT_EQ(filter->Filter(list).Get(), seen.Get());   // made once
    list->Clear();
    // The filter's finger is no longer in the source, so the shared result must be emptied and not
    // left with its earlier entry.
    EXPECT_EQ(filter->Filter(list)->get_Count(), 0);
}

TEST(GestureGeometry, SwipeDirectionsTakeTheFirstAxisWithinTheTolerance) {
    using Direction = TouchGestures::SwipeDirection;
    // An axis matches when its dot with the direction reaches 1 minus the tolerance. For (0.7,
    // 0.7), a tolerance of 0.2 asks for 0.8 and nothing matches, while 0.5 asks for 0.5 and both
    // right and up would, so the order of testing decides. A tolerance of 1.5 would ask for -0.5;
    // held at 0, it is met even by the zero vector.
    const struct { Vector3 direction; float tolerance; Direction expected; } cases[] = {
        {{0.7f, 0.7f, 0}, 0.2f, Direction::None},   // no axis reaches 0.8
        {{0.7f, 0.7f, 0}, 0.5f, Direction::Right},  // right is tested first
        {{-0.7f, 0.7f, 0}, 0.5f, Direction::Left},
        {{0, 1, 0}, 0.2f, Direction::Up},
        {{0.1f, -0.99f, 5}, 0.2f, Direction::Down},   // z is dropped
        {{0, 0, 0}, 1.5f, Direction::Right},          // the tolerance clamps to a dot of 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchGestures::GetSwipeDirection(c.direction, c.tolerance), c.expected)
            << c.direction.x << "," << c.direction.y << " " << c.tolerance;
}

TEST(GestureGeometry, SignedAnglesAreCounterClockwiseInRadians) {
    EXPECT_FLOAT_EQ(TouchGestures::SignedAngle(Vector2(1, 0), Vector2(0, 1)), float(M_PI / 2));
    EXPECT_FLOAT_EQ(TouchGestures::SignedAngle(Vector2(0, 1), Vector2(1, 0)), float(-M_PI / 2));
    // A half turn could carry either sign; the result here is the positive one.
    EXPECT_FLOAT_EQ(TouchGestures::SignedAngle(Vector2(1, 0), Vector2(-1, 0)), float(M_PI));
}

TEST_F(Fingers, AllFingersMoveOnlyWhenEveryOneReportsMovedAndOppositeMovesHaveALowDot) {
    ScriptRef<TouchGestures::Fingers> none = TouchGestures::Fingers::Create(0);
    // An empty array answers false, although "every finger is moving" would hold for it in logic;
    // a gesture must not start without fingers.
    EXPECT_FALSE(TouchGestures::AllFingersMoving(none));
    ScriptRef<Finger> a = New<Finger>(0), b = New<Finger>(1);
    a->Update(Phase::Began, Vector2(0, 0));
    b->Update(Phase::Began, Vector2(10, 0));
    a->Update(Phase::Moved, Vector2(-2, 0));
    b->Update(Phase::Moved, Vector2(13, 1));
    ScriptRef<TouchGestures::Fingers> pair = TouchGestures::Fingers::Create(2);
    pair->Set(0, a);
    pair->Set(1, b);
    EXPECT_TRUE(TouchGestures::AllFingersMoving(pair));
    // The deltas are (-2, 0) and (3, 1). Their directions have a dot of -3 / sqrt(10), about
    // -0.95, which lies under the limit of -0.7.
    EXPECT_TRUE(TouchGestures::MovingInOppositeDirections(a, b, -0.7f));
    // One finger at rest is enough to fail the check, though the other still reads Moved.
    b->Update(Phase::Stationary, Vector2(13, 1));
    EXPECT_FALSE(TouchGestures::AllFingersMoving(pair));
    b->Update(Phase::Moved, Vector2(10, 1));   // the same way as a
    // Going from (13, 1) to (10, 1) gives b the delta (-3, 0), the direction of a's (-2, 0): the
    // dot is 1, far above the limit.
    EXPECT_FALSE(TouchGestures::MovingInOppositeDirections(a, b, -0.7f));
}

}}  // namespace ::ORVEX_FILE_ID
