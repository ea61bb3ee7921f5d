/*
 * Tracks a fixed set of fingers, refreshes them each frame and then lets the gesture recognizers
 * run. Awake publishes the object as the instance behind the static accessors, and Init makes the
 * fingers and sets up the recognizers. Update first calls UpdateFingers, which stores phase and
 * position, rebuilds the list of touches and raises the down and up edges, and only then calls the
 * FingersUpdated handlers, so these see the state of the current frame. The static helpers at the
 * top do the geometry for swipes, opposed movement and rotation.
 */
#include "Managed/Plugins/TouchGestures.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/FingerCollection.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

using OrvexEngine::Mathf;

// The fingers are not made here, because their number is known only when Init is called. Until
// then the fingers reference is null, which Init and Start use as their test.
void TouchGestures::ctor() {
    touches = New<FingerCollection>();
    flags = New<GestureFlags>();
}

ScriptRef<TouchGestures> TouchGestures::get_Instance() { return instance; }

// Like the two accessors below, this reads through instance, so it can be used only after Awake
// has set it. The index must lie within the finger count given to Init.
ScriptRef<Finger> TouchGestures::GetFinger(int32_t index) { return instance->fingers->Get(index); }

ScriptRef<IFingerList> TouchGestures::get_Touches() { return instance->touches; }

ScriptRef<RecognizerSet> TouchGestures::get_Recognizers() { return instance->recognizers; }

// Compares the direction with the four axes, and the first that fits wins, in the order right,
// left, up, down. The direction is not normalized here, so tolerance works as intended only for
// unit vectors. For (0.6, 0.8), a tolerance of 0.25 needs a dot product of 0.75, which right
// misses with 0.6 and up meets with 0.8. A tolerance of 0.5 lowers the bar to 0.5, and right is
// returned because it is tested first.
TouchGestures::SwipeDirection TouchGestures::GetSwipeDirection(OrvexEngine::Vector3 direction, float tolerance) {
    const float minDot = Mathf::Clamp01(1.0f - tolerance);
    const Vector2 d = Vector2::FromVector3(direction);
    if (Vector2::Dot(d, Vector2(1, 0)) >= minDot) return SwipeDirection::Right;
    if (Vector2::Dot(d, Vector2(-1, 0)) >= minDot) return SwipeDirection::Left;
    if (Vector2::Dot(d, Vector2(0, 1)) >= minDot) return SwipeDirection::Up;
    if (Vector2::Dot(d, Vector2(0, -1)) >= minDot) return SwipeDirection::Down;
    return SwipeDirection::None;
}

bool TouchGestures::AllFingersMoving(const ScriptRef<Fingers>& moving) {
    const int32_t count = moving->GetLength();
    // Without this test an empty set would count as moving, since the loop would find nothing to
    // object to.
    if (count == 0) return false;
    for (int32_t i = 0; i < count; ++i)
        if (moving->Get(i)->get_phase() != FingerTouchPhase::Moved) return false;
    return true;
}

// Normalizing takes the speed out, so only the angle between the two movements counts. With minDot
// at -0.7, movements along (1, 0) and (-1, 0) give -1 and pass, while (1, 0) and (0, 1) give 0 and
// do not.
bool TouchGestures::MovingInOppositeDirections(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, float minDot) {
    return Vector2::Dot(a->get_deltaPosition().get_normalized(), b->get_deltaPosition().get_normalized()) < minDot;
}

// The cross product gives the sign and, with the dot product, the angle in radians between -pi and
// pi, whatever the vectors' lengths. From (1, 0) to (0, 1) the cross product is 1 and the dot
// product 0, giving a quarter turn of about +1.57; the opposite order gives -1.57.
float TouchGestures::SignedAngle(Vector2 from, Vector2 to) {
    return Mathf::Atan2(from.x * to.y - from.y * to.x, Vector2::Dot(from, to));
}

void TouchGestures::Update() {
    UpdateFingers();
    // One handler at a time, so a handler that throws keeps no recognizer after it from its frame.
    // A combined list never changes once made: it is walked as it stands, with nothing copied.
    const ScriptRef<System::Action<>> handlers = FingersUpdated;
    if (!handlers) return;
    const ScriptRef<ScriptArray> entries = handlers->delegates;
    // A single handler has no list of delegates and is called directly.
    if (!entries) {
        Announce(this, handlers);
        return;
    }
    // Because the list is fixed, a handler that subscribes or unsubscribes another during the walk
    // changes only what the next frame calls.
    for (int32_t i = 0; i < entries->GetLength(); ++i)
        Announce(this, ScriptRef<System::Action<>>::FromObject(entries->GetReference(i).Object()));
}

// Awake has normally made the fingers by now, and then this does nothing.
void TouchGestures::Start() {
    if (!fingers) Init(get_FingerCount());
}

void TouchGestures::Awake() {
    // Set before Init, so that code run while the recognizers are set up can already use the
    // static accessors. If several of these objects wake, the last one becomes the instance.
    instance = this;
    Init(get_FingerCount());
}

// May be called again: the existing fingers are kept and the new count is ignored, but the
// recognizers are set up anew each time.
void TouchGestures::Init(int32_t fingerCount) {
    if (!fingers) {
        // A broken prefab's negative count gets no fingers, so the set-up and the frames still run.
        if (fingerCount < 0) {
            OrvexEngine::Debug::LogError(ScriptString::FromUtf8("Gestures asked for " + std::to_string(fingerCount) +
                                                                " fingers; tracking none"));
            fingerCount = 0;
        }
        fingers = Fingers::Create(fingerCount);
        // Each finger is stored at the position equal to its own index, which is what lets
        // GetFinger look it up directly.
        for (int32_t i = 0; i < fingerCount; ++i) fingers->Set(i, New<Finger>(i));
    }
    SetUpRecognizers();
}

// Works in two passes. The first brings every finger up to date and completes the touches list;
// only the second raises the down and up events. A handler for finger 0 can therefore already read
// the new state of finger 1.
void TouchGestures::UpdateFingers() {
    // The list is emptied and refilled, not replaced, so a reference obtained from get_Touches
    // shows different contents after each frame. A caller that wants to keep a frame's touches has
    // to copy them.
    touches->Clear();
    const int32_t count = fingers->GetLength();
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<Finger> finger = fingers->Get(i);
        const FingerTouchPhase phase = GetFingerPhase(finger);
        // A finger with no phase has no touch to ask about, so its position is set to zero. Check
        // the phase before using the position, as zero is also a real point.
        const Vector2 position = phase != FingerTouchPhase::None ? GetFingerPosition(finger) : Vector2::get_zero();
        finger->Update(phase, position);
        if (finger->get_isDown()) touches->Add(finger);
    }
    // A script's own handler of a finger's down or up that throws is logged here: the fingers after
    // it would otherwise lose their edges of this frame, and the recognizers the frame.
    for (int32_t i = 0; i < count; ++i) {
        // The try block sits inside the loop so that one failing handler costs only its own
        // finger's remaining calls. Only script exceptions are caught; anything else leaves the
        // method.
        try {
            fingers->Get(i)->RaiseDownUp();
        } catch (const ScriptException& e) {
            OrvexEngine::Debug::LogException(e.GetException(), ScriptRef<OrvexEngine::Object>(this));
        }
    }
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TouchGestures::SwipeDirection, Plugins::kPluginsImage, "", "SwipeDirection") {
    // Each direction has a bit of its own, so several can be combined in one mask, for example
    // right and left as 3. GetSwipeDirection itself returns a single direction or None.
    c.nestedIn<Plugins::TouchGestures>()
     .constant("None", 0).constant("Right", 1).constant("Left", 2).constant("Up", 4).constant("Down", 8);
}
ORVEX_REGISTER(Plugins::TouchGestures, Plugins::kPluginsImage, "", "TouchGestures") {
    // Static members and instance members use different registration macros, so a method that
    // changes from one kind to the other needs its entry changed as well. The parameter of
    // AllFingersMoving is registered as "fingers", although the C++ code calls it moving.
    c.field(ORVEX_FIELD(Private, instance))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerDown)).event(ORVEX_STATIC_EVENT_OF(Public, FingerUp))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerStationaryBegin)).event(ORVEX_STATIC_EVENT_OF(Public, FingerStationary))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerStationaryEnd)).event(ORVEX_STATIC_EVENT_OF(Public, FingerMoveBegin))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerMove)).event(ORVEX_STATIC_EVENT_OF(Public, FingerMoveEnd))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerLongPress)).event(ORVEX_STATIC_EVENT_OF(Public, FingerDragBegin))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerDragMove)).event(ORVEX_STATIC_EVENT_OF(Public, FingerDragEnd))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingerTap)).event(ORVEX_STATIC_EVENT_OF(Public, FingerSwipe))
     .event(ORVEX_STATIC_EVENT_OF(Public, LongPress)).event(ORVEX_STATIC_EVENT_OF(Public, DragBegin))
     .event(ORVEX_STATIC_EVENT_OF(Public, DragMove)).event(ORVEX_STATIC_EVENT_OF(Public, DragEnd))
     .event(ORVEX_STATIC_EVENT_OF(Public, Tap)).event(ORVEX_STATIC_EVENT_OF(Public, Swipe))
     .event(ORVEX_STATIC_EVENT_OF(Public, PinchBegin)).event(ORVEX_STATIC_EVENT_OF(Public, PinchMove))
     .event(ORVEX_STATIC_EVENT_OF(Public, PinchEnd)).event(ORVEX_STATIC_EVENT_OF(Public, RotationBegin))
     .event(ORVEX_STATIC_EVENT_OF(Public, RotationMove)).event(ORVEX_STATIC_EVENT_OF(Public, RotationEnd))
     .event(ORVEX_STATIC_EVENT_OF(Public, TwoFingerDragBegin)).event(ORVEX_STATIC_EVENT_OF(Public, TwoFingerDragMove))
     .event(ORVEX_STATIC_EVENT_OF(Public, TwoFingerDragEnd)).event(ORVEX_STATIC_EVENT_OF(Public, TwoFingerTap))
     .event(ORVEX_STATIC_EVENT_OF(Public, TwoFingerSwipe)).event(ORVEX_STATIC_EVENT_OF(Public, TwoFingerLongPress))
     .event(ORVEX_STATIC_EVENT_OF(Public, FingersUpdated))
     .field(ORVEX_FIELD(Private, fingers)).field(ORVEX_FIELD(Private, touches)).field(ORVEX_FIELD(Public, prefabs))
     .field(ORVEX_FIELD(Private, globalRoot)).field(ORVEX_FIELD(Private, fingerRoots)).field(ORVEX_FIELD(Public, flags))
     .field(ORVEX_FIELD(Private, recognizers))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_STATIC_METHOD(Public, get_Instance)).method(ORVEX_STATIC_METHOD(Public, GetFinger), {"index"})
     .method(ORVEX_STATIC_METHOD(Public, get_Touches)).method(ORVEX_STATIC_METHOD(Public, get_Recognizers))
     .method(ORVEX_STATIC_METHOD(Public, GetSwipeDirection), {"direction", "tolerance"})
     .method(ORVEX_STATIC_METHOD(Public, AllFingersMoving), {"fingers"})
     .method(ORVEX_STATIC_METHOD(Public, MovingInOppositeDirections), {"a", "b", "minDot"})
     .method(ORVEX_STATIC_METHOD(Public, SignedAngle), {"from", "to"})
     .method(ORVEX_METHOD(Protected, Update)).method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Protected, Awake))
     .method(ORVEX_METHOD(Public, Init), {"fingerCount"}).method(ORVEX_METHOD(Public, UpdateFingers))
     .method(ORVEX_METHOD(Public, SetUpRecognizers))
     .method(ORVEX_METHOD(Public, CreateRecognizerNode), {"name", "parent"})
     .method(ORVEX_METHOD(Public, CreateGlobalRecognizers)).method(ORVEX_METHOD(Public, CreateFingerRecognizers), {"finger"})
     .method(ORVEX_METHOD(Public, GetRecognizerFinger), {"recognizer"})
     .method(ORVEX_METHOD(Private, OnFingerPressed), {"finger"}).method(ORVEX_METHOD(Private, OnFingerReleased), {"finger"})
     .method(ORVEX_METHOD(Private, OnStationaryStarted), {"detector"}).method(ORVEX_METHOD(Private, OnStationaryHeld), {"detector"})
     .method(ORVEX_METHOD(Private, OnStationaryFinished), {"detector"}).method(ORVEX_METHOD(Private, OnMoveStarted), {"detector"})
     .method(ORVEX_METHOD(Private, OnMoving), {"detector"}).method(ORVEX_METHOD(Private, OnMoveFinished), {"detector"})
     .method(ORVEX_METHOD(Private, OnFingerLongPressed), {"recognizer"})
     .method(ORVEX_METHOD(Private, OnFingerDragStarted), {"recognizer"})
     .method(ORVEX_METHOD(Private, OnFingerDragUpdated), {"recognizer"})
     .method(ORVEX_METHOD(Private, OnFingerDragFinished), {"recognizer"})
     .method(ORVEX_METHOD(Private, OnFingerSwiped), {"recognizer"}).method(ORVEX_METHOD(Private, OnFingerTapped), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnLongPressed), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnDragStarted), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnDragUpdated), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnDragFinished), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTapped), {"recognizer"}).method(ORVEX_STATIC_METHOD(Private, OnSwiped), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnPinchStarted), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnPinchUpdated), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnPinchFinished), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnRotationStarted), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnRotationUpdated), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnRotationFinished), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTwoFingerDragStarted), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTwoFingerDragUpdated), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTwoFingerDragFinished), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTwoFingerTapped), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTwoFingerSwiped), {"recognizer"})
     .method(ORVEX_STATIC_METHOD(Private, OnTwoFingerLongPressed), {"recognizer"});
}
