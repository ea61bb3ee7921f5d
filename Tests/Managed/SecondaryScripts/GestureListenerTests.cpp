// The gesture listeners on the library's static events: the skeleton adds its 32 handlers while
// enabled and takes them all away again, and the touch pick readouts show the name of the object
// under the finger (both react to one finger-down), the miss text over empty space, and run twice
// when subscribed twice.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/TextMesh.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/SecondaryScripts/GestureEventListener.h"
#include "Managed/SecondaryScripts/TouchPickReadout.h"
#include "Managed/SecondaryScripts/TouchPickReadoutCopy.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Text/TextMesh.h"
#include "Tests/Managed/SecondaryScripts/TintedDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::TouchGestures;
using OrvexTest::ScriptedWorld;

// Gives one bool per event, in argument order, true where the event holds a handler. An event
// without handlers is a null reference. Taking the events as a pack lets each have its own
// delegate type.
template <class... Events> std::vector<bool> Present(const Events&... events) {
    return {(events.Object() != nullptr)...};
}

TEST(GestureEventListeners, AddAHandlerToEveryEventWhileEnabledAndTakeThemAllAway) {
    ScriptedWorld world;
    GameObject& object = world.Make("Listener", Vector3f(0, 0, 0), nullptr);
    auto listener = world.Add<SecondaryGame::GestureEventListener>(object);
    // The lambda reads the static events afresh at each call, so the same list gives the state
    // before and after disabling. Its 32 entries must match the length of the vectors it is
    // compared with, since vectors of different length are unequal.
    const auto everyEvent = [] {
        return Present(TouchGestures::FingerDown, TouchGestures::FingerStationaryBegin, TouchGestures::FingerStationary,
                                 TouchGestures::FingerStationaryEnd, TouchGestures::FingerMoveBegin, TouchGestures::FingerMove,
                                 TouchGestures::FingerMoveEnd, TouchGestures::FingerUp, TouchGestures::FingerLongPress,
                                 TouchGestures::FingerTap, TouchGestures::FingerSwipe, TouchGestures::FingerDragBegin,
                                 TouchGestures::FingerDragMove, TouchGestures::FingerDragEnd, TouchGestures::LongPress,
                                 TouchGestures::Tap, TouchGestures::Swipe, TouchGestures::DragBegin, TouchGestures::DragMove,
                                 TouchGestures::DragEnd, TouchGestures::PinchBegin, TouchGestures::PinchMove, TouchGestures::PinchEnd,
                                 TouchGestures::RotationBegin, TouchGestures::RotationMove, TouchGestures::RotationEnd,
                                 TouchGestures::TwoFingerLongPress, TouchGestures::TwoFingerTap, TouchGestures::TwoFingerSwipe,
                                 TouchGestures::TwoFingerDragBegin, TouchGestures::TwoFingerDragMove, TouchGestures::TwoFingerDragEnd);
    };
    EXPECT_EQ(everyEvent(), std::vector<bool>(32, true));
    // The handlers take their arguments and do nothing with them.
    TouchGestures::FingerSwipe->Invoke(0, OrvexEngine::Vector2(1, 2), TouchGestures::SwipeDirection{}, 3.0f);
    // These two calls show that handlers with different argument lists can be invoked. There is
    // nothing to check afterwards, since they leave no result.
    TouchGestures::RotationEnd->Invoke(OrvexEngine::Vector2(1, 2), OrvexEngine::Vector2(3, 4), 90.0f);
    listener->set_enabled(false);
    // All entries have to be false again, which also means that no other subscriber may be left on
    // these static events when the test runs.
    EXPECT_EQ(everyEvent(), std::vector<bool>(32, false));
}

// The main camera draws into a 64 x 64 target, so that screen points have a size to refer to.
class TouchPicks : public OrvexTest::TintedDrawingTest {
protected:
    void SetUp() override {
        TintedDrawingTest::SetUp();
        GameObject& eye = world.Make("Eye", Vector3f(0, 0, 0), "Camera", nullptr);
        // The tag is what makes this camera the main one, and the check below confirms that it is
        // found before a test relies on it.
        eye.SetTag(kMainCameraTag);
        static_cast<Camera*>(eye.QueryComponentDerived(kClassCamera))->SetTargetTexture(&MakeTarget());
        ASSERT_TRUE(OrvexEngine::Camera::get_main());
        // Straight ahead of the camera at the origin, so a ray through the middle of the target
        // meets it and one through a corner passes beside it.
        world.Make("Crate", Vector3f(0, 0, 10), "BoxCollider", nullptr);
    }
    void TearDown() override {
        // The event is static and outlives the world. Handlers left on it would be called by the
        // next test's finger-down after their objects are gone, so it is emptied before the world
        // is torn down.
        TouchGestures::FingerDown = nullptr;
        TintedDrawingTest::TearDown();
    }
    // Raises the event directly, with the position in pixels of the 64 x 64 target. The handlers
    // have run when this returns, so results can be checked at once.
    static void FingerDownAt(OrvexEngine::Vector2 position) { TouchGestures::FingerDown->Invoke(3, position); }
    static OrvexEngine::Vector2 Centre() { return {32, 32}; }
    // The readout stands 5 units above the camera, away from the ray through the centre, and has
    // no collider added here.
    TextMesh& MakeReadout(const char* name) {
        return *static_cast<TextMesh*>(world.Make(name, Vector3f(0, 5, 0), "TextMesh", nullptr).QueryComponentDerived(kClassTextMesh));
    }
};

TEST_F(TouchPicks, BothReadoutsShowTheObjectUnderTheFingerAndTheMissTextOverEmptySpace) {
    TextMesh& first = MakeReadout("First");
    TextMesh& second = MakeReadout("Second");
    world.Add<SecondaryGame::TouchPickReadout>(world.Make("A", Vector3f(0, 0, 0), nullptr))->readout =
        ScriptedWorld::Managed<OrvexEngine::TextMesh>(first);
    world.Add<SecondaryGame::TouchPickReadoutCopy>(world.Make("B", Vector3f(0, 0, 0), nullptr))->readout =
        ScriptedWorld::Managed<OrvexEngine::TextMesh>(second);
    // One invocation runs both listeners, each writing to its own text mesh.
    FingerDownAt(Centre());
    EXPECT_EQ(first.GetText(), "Touched: Crate");
    EXPECT_EQ(second.GetText(), "Touched: Crate");
    // A corner pixel, where the ray misses the crate. The earlier text has to be replaced and not
    // left standing.
    FingerDownAt(OrvexEngine::Vector2(1, 1));
    EXPECT_EQ(first.GetText(), "Touched nothing");
    EXPECT_EQ(second.GetText(), "Touched nothing");
}

TEST_F(TouchPicks, WithoutATextMeshThePickIsLoggedOncePerSubscription) {
    // The readout field is left unset, so the text goes to the log, where the number of handler
    // runs can be counted.
    auto readout = world.Add<SecondaryGame::TouchPickReadout>(world.Make("A", Vector3f(0, 0, 0), nullptr));
    OrvexTest::LogCapture log;
    FingerDownAt(Centre());
    EXPECT_EQ(OrvexTest::CountLogged(log, "Touched: Crate"), 1);
    // Enabling already subscribed once, and this adds the same handler again. The counts are
    // running totals: 1 after the first touch, 1 + 2 = 3 after the second, then 3 + 1 = 4 once one
    // subscription is gone.
    readout->subscribe();
    FingerDownAt(Centre());
    EXPECT_EQ(OrvexTest::CountLogged(log, "Touched: Crate"), 3);
    // Disabling removes one of the two; the second goes with the explicit unsubscribe.
    readout->set_enabled(false);
    FingerDownAt(Centre());
    EXPECT_EQ(OrvexTest::CountLogged(log, "Touched: Crate"), 4);
    readout->unsubscribe();
    // With both subscriptions removed the event is null again. A count that did not balance would
    // leave a handler here.
    EXPECT_FALSE(TouchGestures::FingerDown);
}

}}  // namespace ::ORVEX_FILE_ID
