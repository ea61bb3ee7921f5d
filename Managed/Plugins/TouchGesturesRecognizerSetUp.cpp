// The recognizers of TouchGestures: made from the prefab holder's prefabs under the gesture
// object's nodes, by the serialized switches, and bridged to the static events.
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/FingerRecognizerSet.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/GlobalGestureFlags.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/RecognizerSet.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/SingleFingerFilter.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::TouchGestures;
using OrvexEngine::Object;

constexpr const char* kGlobalRootName = "Global Recognizers";

// D is deduced from the add method, so the delegate gets the type its event expects. Only the
// bridge's name goes unchecked by the compiler.
template <class D, class R>
void Hook(void (R::*add)(const ScriptRef<D>&), R& recognizer, const ScriptRef<TouchGestures>& gestures, const char* bridge) {
    (recognizer.*add)(BindDelegate<D>(gestures, bridge));
}
// Adds or removes the finger's down and up bridges.
void BridgeDownUp(const ScriptRef<TouchGestures>& gestures, const ScriptRef<Plugins::Finger>& finger, bool add) {
    // New delegates are bound on each call, for removal as for adding. Removal therefore depends
    // on delegates matching by target and method, not on being the same object.
    auto pressed = BindDelegate<Plugins::Finger::Handler>(gestures, "OnFingerPressed");
    auto released = BindDelegate<Plugins::Finger::Handler>(gestures, "OnFingerReleased");
    if (add) {
        finger->add_Pressed(pressed);
        finger->add_Released(released);
    } else {
        // On the first set-up no bridge has been added yet, and the removal finds nothing to take
        // away.
        finger->remove_Pressed(pressed);
        finger->remove_Released(released);
    }
}
// The counterpart of Hook for the global recognizers: the delegate has no target, so the bridge
// must be a static method of TouchGestures.
template <class D, class R> void HookStatic(void (R::*add)(const ScriptRef<D>&), R& recognizer, const char* bridge) {
    (recognizer.*add)(BindStaticDelegate<D, TouchGestures>(bridge));
}

// Serves the one-finger and the two-finger drag, which use the same recognizer type and differ
// only in the bridges named. The order is started, updated, finished; swapped strings would still
// compile.
void HookDrag(Plugins::DragGestureRecognizer& r, const char* started, const char* updated, const char* finished) {
    using R = Plugins::DragGestureRecognizer;
    HookStatic(&R::add_DragStarted, r, started);
    HookStatic(&R::add_DragUpdated, r, updated);
    HookStatic(&R::add_DragFinished, r, finished);
}

// The drag, tap, swipe and long-press bridges of the one-finger and the two-finger rows differ
// only in the event they raise.
void RaiseDragBegin(const ScriptRef<TouchGestures::TwoPositionsHandler>& e, Plugins::DragGestureRecognizer& r) {
    // Position first, then start position, the same order as in the per-finger drag event after
    // its finger index.
    Plugins::Announce(&r, e, r.get_position(), r.get_startPosition());
}
void RaiseDragMove(const ScriptRef<TouchGestures::TwoPositionsHandler>& e, Plugins::DragGestureRecognizer& r) {
    // The second argument is the movement, although the handler type is the one RaiseDragBegin
    // uses for two positions.
    Plugins::Announce(&r, e, r.get_position(), r.get_moveDelta());
}
void RaiseDragEnd(const ScriptRef<TouchGestures::PositionHandler>& e, Plugins::DragGestureRecognizer& r) {
    Plugins::Announce(&r, e, r.get_position());
}
void RaiseTap(const ScriptRef<TouchGestures::TapHandler>& e, Plugins::TapGestureRecognizer& r) {
    // The tap count goes along with the position, so one event serves single and repeated taps.
    Plugins::Announce(&r, e, r.get_position(), r.get_tapCount());
}
void RaiseSwipe(const ScriptRef<TouchGestures::SwipeHandler>& e, Plugins::SwipeGestureRecognizer& r) {
    // The start position is reported, so a handler can tell what was swiped from the place where
    // the finger went down.
    Plugins::Announce(&r, e, r.get_startPosition(), r.get_direction(), r.get_velocity());
}
void RaiseLongPress(const ScriptRef<TouchGestures::PositionHandler>& e, Plugins::LongPressGestureRecognizer& r) {
    Plugins::Announce(&r, e, r.get_position());
}
template <class R> void RaisePair(const ScriptRef<TouchGestures::TwoPositionsHandler>& e, R& r) {
    // Works for any recognizer that offers GetPosition by index, here pinch and rotation. Indices
    // 0 and 1 are the two fingers, in the same order for begin, move and end.
    Plugins::Announce(&r, e, r.GetPosition(0), r.GetPosition(1));
}
template <class R> void RaisePairValue(const ScriptRef<TouchGestures::TwoPositionsValueHandler>& e, R& r, float value) {
    // The caller picks the value, because pinch and rotation read it from different getters, and
    // rotation even from two.
    Plugins::Announce(&r, e, r.GetPosition(0), r.GetPosition(1), value);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Transform;
using OrvexEngine::Vector2;

void TouchGestures::SetUpRecognizers() {
    // The recognizers hang under these nodes, so destroying a node's game object takes its
    // recognizers along and they need not be destroyed one by one. On the first set-up there is no
    // root, and the test skips it.
    if (Object::op_Implicit(globalRoot)) Object::Destroy(globalRoot->get_gameObject());
    // The null test stands in the loop condition because the array does not exist before the first
    // set-up. The old array's own length is used, as it may differ from the present number of
    // fingers.
    for (int32_t i = 0; fingerRoots && i < fingerRoots->GetLength(); ++i) {
        ScriptRef<Transform> root = fingerRoots->Get(i);
        if (Object::op_Implicit(root)) Object::Destroy(root->get_gameObject());
    }
    // Counts the fingers that were made rather than asking the back-end again, so that nodes, sets
    // and fingers agree in number even if the back-end's count has changed since.
    const int32_t count = fingers->GetLength();
    // Fingers outlive a set-up: the bridges of an earlier one go first, so that each event fires
    // once and none is left when this set-up switches them off.
    for (int32_t i = 0; i < count; ++i) ORVEX_FILE_ID::BridgeDownUp(ScriptRef<TouchGestures>(this), fingers->Get(i), false);
    // The nodes have to exist before any recognizer is made, since the Create methods below parent
    // their copies to them.
    globalRoot = CreateRecognizerNode(ScriptString::FromUtf8(ORVEX_FILE_ID::kGlobalRootName), get_transform());
    fingerRoots = ScriptArrayOf<ScriptRef<Transform>>::Create(count);
    for (int32_t i = 0; i < count; ++i)
        fingerRoots->Set(i, CreateRecognizerNode(ScriptString::FromUtf8(std::string(Finger::kTextPrefix) + std::to_string(i)), get_transform()));
    // Made before the prefab test, so that the set exists with empty slots even where no
    // recognizer is made.
    recognizers = New<RecognizerSet>(count);
    // A gesture object without a prefab holder tracks its fingers and makes no recognizer.
    if (!Object::op_Implicit(prefabs)) return;
    // The group switch comes before the single ones: with global->enabled off, no global
    // recognizer is made whatever its own switch says.
    if (flags->global->enabled) CreateGlobalRecognizers();
    // The down and up bridges are added on this path too. Without a prefab holder, or with the
    // per-finger group off, FingerDown and FingerUp are not raised, though neither needs a
    // recognizer. With 5 fingers and each switch on, this makes 5 x 5 = 25 components.
    if (flags->perFinger->enabled)
        for (int32_t i = 0; i < count; ++i) CreateFingerRecognizers(fingers->Get(i));
}

// Makes an otherwise empty game object whose transform groups recognizers. The set-up can then
// drop a whole group by destroying one object.
ScriptRef<Transform> TouchGestures::CreateRecognizerNode(const ScriptRef<ScriptString>& name, const ScriptRef<Transform>& parent) {
    ScriptRef<Transform> node = New<OrvexEngine::GameObject>(name)->get_transform();
    node->set_parent(parent);
    return node;
}

template <class T> ScriptRef<T> TouchGestures::InstantiateRecognizer(const ScriptRef<T>& prefab, const ScriptRef<Transform>& parent) {
    // Instantiate copies the prefab, so the settings and bridges applied later touch the copy and
    // leave the prefab as it was. The cast brings the result back to the recognizer's type.
    ScriptRef<T> clone = as_cast<T>(Object::Instantiate(prefab));
    // Gives the copy the prefab's own name in place of the one it got from being instantiated.
    clone->get_gameObject()->set_name(prefab->get_name());
    clone->get_transform()->set_parent(parent);
    return clone;
}

template <class T> ScriptRef<T> TouchGestures::CreateGlobalRecognizer(const ScriptRef<T>& prefab) {
    // Needs globalRoot from the current set-up. Called earlier, it would parent the copy to a node
    // that is null or being destroyed.
    return InstantiateRecognizer(prefab, globalRoot);
}

template <class T> ScriptRef<T> TouchGestures::CreateFingerRecognizer(const ScriptRef<Finger>& finger, const ScriptRef<T>& prefab) {
    // The finger's index picks the node, so it must lie within the array made for the current
    // fingers.
    return InstantiateRecognizer(prefab, fingerRoots->Get(finger->get_index()));
}

// Each row follows one pattern: test the switch, copy the prefab into its slot, adjust the copy,
// then hook its events. A gesture that is switched on needs its prefab filled in, because the copy
// takes its name from it.
void TouchGestures::CreateGlobalRecognizers() {
    using namespace ORVEX_FILE_ID;
    const GlobalGestureFlags& on = *flags->global;
    // Slots whose switch is off stay null, so whoever reads the set has to test a slot before
    // using it.
    RecognizerSet& made = *recognizers;
    if (on.longPress) {
        made.longPress = CreateGlobalRecognizer(prefabs->longPress);
        HookStatic(&LongPressGestureRecognizer::add_LongPressed, *made.longPress, "OnLongPressed");
    }
    if (on.twoFingerLongPress) {
        made.twoFingerLongPress = CreateGlobalRecognizer(prefabs->twoFingerLongPress);
        // Set on the copy, so the two-finger gesture asks for two fingers whatever count its
        // prefab carries.
        made.twoFingerLongPress->requiredFingerCount = 2;
        HookStatic(&LongPressGestureRecognizer::add_LongPressed, *made.twoFingerLongPress, "OnTwoFingerLongPressed");
    }
    if (on.drag) {
        made.drag = CreateGlobalRecognizer(prefabs->drag);
        // The order of the three names matters, because all of them are plain strings.
        HookDrag(*made.drag, "OnDragStarted", "OnDragUpdated", "OnDragFinished");
    }
    if (on.twoFingerDrag) {
        made.twoFingerDrag = CreateGlobalRecognizer(prefabs->twoFingerDrag);
        // The one-finger drag above keeps its prefab's finger count; only the two-finger rows
        // force theirs.
        made.twoFingerDrag->requiredFingerCount = 2;
        HookDrag(*made.twoFingerDrag, "OnTwoFingerDragStarted", "OnTwoFingerDragUpdated", "OnTwoFingerDragFinished");
    }
    if (on.swipe) {
        made.swipe = CreateGlobalRecognizer(prefabs->swipe);
        HookStatic(&SwipeGestureRecognizer::add_Swiped, *made.swipe, "OnSwiped");
    }
    if (on.twoFingerSwipe) {
        made.twoFingerSwipe = CreateGlobalRecognizer(prefabs->twoFingerSwipe);
        made.twoFingerSwipe->requiredFingerCount = 2;
        HookStatic(&SwipeGestureRecognizer::add_Swiped, *made.twoFingerSwipe, "OnTwoFingerSwiped");
    }
    if (on.tap) {
        made.tap = CreateGlobalRecognizer(prefabs->tap);
        // Overrides the prefab's value. The bridge hands on the recognizer's tapCount, so the
        // handler decides what a given number of taps means.
        made.tap->requiredTaps = 0;
        HookStatic(&TapGestureRecognizer::add_Tapped, *made.tap, "OnTapped");
    }
    if (on.twoFingerTap) {
        made.twoFingerTap = CreateGlobalRecognizer(prefabs->twoFingerTap);
        made.twoFingerTap->requiredFingerCount = 2;
        made.twoFingerTap->requiredTaps = 0;
        HookStatic(&TapGestureRecognizer::add_Tapped, *made.twoFingerTap, "OnTwoFingerTapped");
    }
    if (on.pinch) {
        made.pinch = CreateGlobalRecognizer(prefabs->pinch);
        // No finger count is set for pinch or rotation. Their bridges read positions 0 and 1, so
        // these recognizers have to report with two fingers.
        HookStatic(&PinchGestureRecognizer::add_PinchStarted, *made.pinch, "OnPinchStarted");
        HookStatic(&PinchGestureRecognizer::add_PinchUpdated, *made.pinch, "OnPinchUpdated");
        HookStatic(&PinchGestureRecognizer::add_PinchFinished, *made.pinch, "OnPinchFinished");
    }
    if (on.rotation) {
        made.rotation = CreateGlobalRecognizer(prefabs->rotation);
        HookStatic(&RotationGestureRecognizer::add_RotationStarted, *made.rotation, "OnRotationStarted");
        HookStatic(&RotationGestureRecognizer::add_RotationUpdated, *made.rotation, "OnRotationUpdated");
        HookStatic(&RotationGestureRecognizer::add_RotationFinished, *made.rotation, "OnRotationFinished");
    }
}

// Makes one finger's recognizers under that finger's node and binds them to this object rather
// than to static bridges. The set-up must have made the node, the set and the per-finger slot
// first.
void TouchGestures::CreateFingerRecognizers(const ScriptRef<Finger>& finger) {
    using namespace ORVEX_FILE_ID;
    const PerFingerGestureFlags& on = *flags->perFinger;
    const ScriptRef<TouchGestures> self(this);
    // One filter is shared by the long press, drag, swipe and tap of this finger. It holds them to
    // the finger, and GetRecognizerFinger later reads the finger back from it.
    ScriptRef<SingleFingerFilter> filter = New<SingleFingerFilter>(finger);
    FingerRecognizerSet& made = *recognizers->get_perFinger()->Get(finger->get_index());
    // Adds without removing first. The set-up has already taken the old bridges off; calling this
    // method twice on its own would raise FingerDown twice for each press.
    if (on.downUpEvents) BridgeDownUp(self, finger, true);
    if (on.motion) {
        made.motion = CreateFingerRecognizer(finger, prefabs->fingerMotion);
        // The motion detector is handed its finger directly and has no filter, which is why its
        // bridges ask the detector for the finger.
        made.motion->set_finger(finger);
        FingerMotionDetector& d = *made.motion;
        Hook(&FingerMotionDetector::add_MoveStarted, d, self, "OnMoveStarted");
        Hook(&FingerMotionDetector::add_Moving, d, self, "OnMoving");
        Hook(&FingerMotionDetector::add_MoveFinished, d, self, "OnMoveFinished");
        Hook(&FingerMotionDetector::add_StationaryStarted, d, self, "OnStationaryStarted");
        Hook(&FingerMotionDetector::add_StationaryHeld, d, self, "OnStationaryHeld");
        Hook(&FingerMotionDetector::add_StationaryFinished, d, self, "OnStationaryFinished");
    }
    if (on.longPress) {
        made.longPress = CreateFingerRecognizer(finger, prefabs->fingerLongPress);
        // The filter goes in before the bridge is hooked, because the bridge needs it to name the
        // finger.
        made.longPress->set_filter(filter);
        Hook(&LongPressGestureRecognizer::add_LongPressed, *made.longPress, self, "OnFingerLongPressed");
    }
    if (on.drag) {
        made.drag = CreateFingerRecognizer(finger, prefabs->fingerDrag);
        made.drag->set_filter(filter);
        Hook(&DragGestureRecognizer::add_DragStarted, *made.drag, self, "OnFingerDragStarted");
        Hook(&DragGestureRecognizer::add_DragUpdated, *made.drag, self, "OnFingerDragUpdated");
        Hook(&DragGestureRecognizer::add_DragFinished, *made.drag, self, "OnFingerDragFinished");
    }
    if (on.swipe) {
        made.swipe = CreateFingerRecognizer(finger, prefabs->fingerSwipe);
        made.swipe->set_filter(filter);
        Hook(&SwipeGestureRecognizer::add_Swiped, *made.swipe, self, "OnFingerSwiped");
    }
    if (on.tap) {
        made.tap = CreateFingerRecognizer(finger, prefabs->fingerTap);
        made.tap->set_filter(filter);
        // As with the global taps, the count is left to the handler of FingerTap.
        made.tap->requiredTaps = 0;
        Hook(&TapGestureRecognizer::add_Tapped, *made.tap, self, "OnFingerTapped");
    }
}

// Reads the finger from the filter. Any other filter, or none, makes the cast yield null and the
// result empty, as for the global recognizers, which get no filter in the set-up.
ScriptRef<Finger> TouchGestures::GetRecognizerFinger(const ScriptRef<GestureRecognizer>& recognizer) {
    ScriptRef<SingleFingerFilter> single = as_cast<SingleFingerFilter>(recognizer->get_filter());
    return single ? single->get_finger() : ScriptRef<Finger>();
}

// Every bridge logs a throwing handler of its static event itself: the fingers go down and up
// inside the frame's finger update, where a throw would keep the other fingers from going down or
// up and the recognizers from the frame; and a recognizer's own event would not reach the script
// handlers heard after its bridge.
void TouchGestures::OnFingerPressed(const ScriptRef<Finger>& finger) {
    Announce(this, FingerDown, finger->get_index(), finger->get_position());
}
void TouchGestures::OnFingerReleased(const ScriptRef<Finger>& finger) {
    // The time held is the present time minus the finger's start time: pressed at 12.0 and
    // released at 12.25 gives 0.25.
    Announce(this, FingerUp, finger->get_index(), finger->get_position(), OrvexEngine::Time::get_time() - finger->get_startTime());
}

void TouchGestures::OnStationaryStarted(const ScriptRef<FingerMotionDetector>& d) {
    // Begin reports the detector's anchor position, while the held event below reports where the
    // finger is now.
    Announce(this, FingerStationaryBegin, d->get_finger()->get_index(), d->get_anchorPosition());
}
void TouchGestures::OnStationaryHeld(const ScriptRef<FingerMotionDetector>& d) {
    ScriptRef<Finger> finger = d->get_finger();
    Announce(this, FingerStationary, finger->get_index(), finger->get_position(), d->get_StationaryElapsed());
}
void TouchGestures::OnStationaryFinished(const ScriptRef<FingerMotionDetector>& d) {
    ScriptRef<Finger> finger = d->get_finger();
    // Reports the previous position, not the current one as the held event does. Handlers that
    // compare the two should expect different points.
    Announce(this, FingerStationaryEnd, finger->get_index(), finger->get_previousPosition(), d->get_StationaryElapsed());
}
void TouchGestures::OnMoveStarted(const ScriptRef<FingerMotionDetector>& d) {
    // Reports the anchor, so the first FingerMove can already lie some way from the point given
    // here.
    Announce(this, FingerMoveBegin, d->get_finger()->get_index(), d->get_anchorPosition());
}
void TouchGestures::OnMoving(const ScriptRef<FingerMotionDetector>& d) {
    Announce(this, FingerMove, d->get_finger()->get_index(), d->get_finger()->get_position());
}
void TouchGestures::OnMoveFinished(const ScriptRef<FingerMotionDetector>& d) {
    Announce(this, FingerMoveEnd, d->get_finger()->get_index(), d->get_finger()->get_position());
}

void TouchGestures::OnFingerLongPressed(const ScriptRef<LongPressGestureRecognizer>& r) {
    // Relies on the recognizer carrying the SingleFingerFilter it got in the set-up: the finger's
    // index is read without a test for null. The drag, swipe and tap bridges below rely on it too.
    Announce(this, FingerLongPress, GetRecognizerFinger(r)->get_index(), r->get_position());
}
void TouchGestures::OnFingerDragStarted(const ScriptRef<DragGestureRecognizer>& r) {
    Announce(this, FingerDragBegin, GetRecognizerFinger(r)->get_index(), r->get_position(), r->get_startPosition());
}
void TouchGestures::OnFingerDragUpdated(const ScriptRef<DragGestureRecognizer>& r) {
    // Hands on the move delta, where the begin event has the start position.
    Announce(this, FingerDragMove, GetRecognizerFinger(r)->get_index(), r->get_position(), r->get_moveDelta());
}
void TouchGestures::OnFingerDragFinished(const ScriptRef<DragGestureRecognizer>& r) {
    Announce(this, FingerDragEnd, GetRecognizerFinger(r)->get_index(), r->get_position());
}
void TouchGestures::OnFingerSwiped(const ScriptRef<SwipeGestureRecognizer>& r) {
    Announce(this, FingerSwipe, GetRecognizerFinger(r)->get_index(), r->get_startPosition(), r->get_direction(), r->get_velocity());
}
void TouchGestures::OnFingerTapped(const ScriptRef<TapGestureRecognizer>& r) {
    Announce(this, FingerTap, GetRecognizerFinger(r)->get_index(), r->get_position(), r->get_tapCount());
}

// The global bridges pass their recognizer to Announce as its first argument, since a static
// method has no gesture object to give.
void TouchGestures::OnLongPressed(const ScriptRef<LongPressGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseLongPress(LongPress, *r); }
void TouchGestures::OnDragStarted(const ScriptRef<DragGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseDragBegin(DragBegin, *r); }
void TouchGestures::OnDragUpdated(const ScriptRef<DragGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseDragMove(DragMove, *r); }
void TouchGestures::OnDragFinished(const ScriptRef<DragGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseDragEnd(DragEnd, *r); }
void TouchGestures::OnTapped(const ScriptRef<TapGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseTap(Tap, *r); }
void TouchGestures::OnSwiped(const ScriptRef<SwipeGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseSwipe(Swipe, *r); }
void TouchGestures::OnPinchStarted(const ScriptRef<PinchGestureRecognizer>& r) { ORVEX_FILE_ID::RaisePair(PinchBegin, *r); }
void TouchGestures::OnPinchUpdated(const ScriptRef<PinchGestureRecognizer>& r) {
    // The delta is read while the recognizer's event is being raised, so it belongs to this
    // update.
    ORVEX_FILE_ID::RaisePairValue(PinchMove, *r, r->get_delta());
}
void TouchGestures::OnPinchFinished(const ScriptRef<PinchGestureRecognizer>& r) { ORVEX_FILE_ID::RaisePair(PinchEnd, *r); }
void TouchGestures::OnRotationStarted(const ScriptRef<RotationGestureRecognizer>& r) { ORVEX_FILE_ID::RaisePair(RotationBegin, *r); }
void TouchGestures::OnRotationUpdated(const ScriptRef<RotationGestureRecognizer>& r) {
    ORVEX_FILE_ID::RaisePairValue(RotationMove, *r, r->get_rotationDelta());
}
void TouchGestures::OnRotationFinished(const ScriptRef<RotationGestureRecognizer>& r) {
    // The total here, not the delta: a handler that sums the RotationMove values must not add this
    // one as well.
    ORVEX_FILE_ID::RaisePairValue(RotationEnd, *r, r->get_totalRotation());
}
// The two-finger bridges send the same arguments as the one-finger ones, so one handler can serve
// both events.
void TouchGestures::OnTwoFingerDragStarted(const ScriptRef<DragGestureRecognizer>& r) {
    ORVEX_FILE_ID::RaiseDragBegin(TwoFingerDragBegin, *r);
}
void TouchGestures::OnTwoFingerDragUpdated(const ScriptRef<DragGestureRecognizer>& r) {
    ORVEX_FILE_ID::RaiseDragMove(TwoFingerDragMove, *r);
}
void TouchGestures::OnTwoFingerDragFinished(const ScriptRef<DragGestureRecognizer>& r) {
    ORVEX_FILE_ID::RaiseDragEnd(TwoFingerDragEnd, *r);
}
void TouchGestures::OnTwoFingerTapped(const ScriptRef<TapGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseTap(TwoFingerTap, *r); }
void TouchGestures::OnTwoFingerSwiped(const ScriptRef<SwipeGestureRecognizer>& r) { ORVEX_FILE_ID::RaiseSwipe(TwoFingerSwipe, *r); }
void TouchGestures::OnTwoFingerLongPressed(const ScriptRef<LongPressGestureRecognizer>& r) {
    ORVEX_FILE_ID::RaiseLongPress(TwoFingerLongPress, *r);
}

}  // namespace Plugins
