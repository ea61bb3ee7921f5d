/*
 * Shows four one-finger gestures, each tied to its own object. OnEnable and OnDisable add and
 * remove the same six handlers through Hook, so the sample reacts only while enabled. Long press
 * and tap go through CheckSpawnParticles, while swipe and drag pick the object under the gesture's
 * start. A drag is a small state machine around `dragFingerIndex`: begin stores the finger, move
 * and end obey only that finger, and end clears it.
 */
#include "Managed/Game/Demos/TouchGestureEventsSample.h"

#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/Demos/SwipeParticleEmitter.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GestureEventHooks.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TouchGestureEventsSample::ctor() {
    requiredTapCount = 2;
    // -1 stands for no drag in progress; OnFingerDragEnd puts it back.
    dragFingerIndex = -1;
}

ScriptRef<ScriptString> TouchGestureEventsSample::GetHelpText() {
    // The hold time and tap count are read when the text is built, so it states the values in
    // force.
    return SampleText::Join("Hold a finger on the first object for ", FingerLongPressDuration(), " s, tap the second ",
                            requiredTapCount, " times, swipe across the third and drag the fourth.");
}

void TouchGestureEventsSample::OnEnable() {
    OrvexEngine::Debug::Log("The gesture events sample listens to the fingers"_s);
    Hook(true);
}

void TouchGestureEventsSample::OnDisable() { Hook(false); }

// One list serves both adding and removing, so the two can't drift apart. A new gesture needs a
// line here and a handler named after the event with On in front.
void TouchGestureEventsSample::Hook(bool add) {
    const ScriptRef<TouchGestureEventsSample> self(this);
    ORVEX_HOOK_GESTURE(add, self, FingerLongPress);
    ORVEX_HOOK_GESTURE(add, self, FingerTap);
    ORVEX_HOOK_GESTURE(add, self, FingerSwipe);
    ORVEX_HOOK_GESTURE(add, self, FingerDragBegin);
    ORVEX_HOOK_GESTURE(add, self, FingerDragMove);
    ORVEX_HOOK_GESTURE(add, self, FingerDragEnd);
}

void TouchGestureEventsSample::OnFingerLongPress(int32_t fingerIndex, Vector2 position) {
    // The status changes only when CheckSpawnParticles reports true for the position and the
    // object; a press elsewhere leaves the old text standing.
    if (CheckSpawnParticles(position, longPressObject)) SetStatus(SampleText::Join("Long press with finger ", fingerIndex));
}

void TouchGestureEventsSample::OnFingerTap(int32_t fingerIndex, Vector2 position, int32_t tapCount) {
    // Longer runs count as well: with 2 required, a count of 1 is ignored while 2 and 3 both pass.
    // The log line below is written wherever the taps landed, the status only for taps on the
    // object.
    if (tapCount < requiredTapCount) return;
    OrvexEngine::Debug::Log(SampleText::Join("Tapped ", tapCount, " times"));
    if (CheckSpawnParticles(position, tapObject))
        SetStatus(SampleText::Join("Tapped ", tapCount, " times with finger ", fingerIndex));
}

void TouchGestureEventsSample::OnFingerSwipe(int32_t fingerIndex, Vector2 startPosition, SwipeDirection direction, float velocity) {
    // Judged by where the finger went down, so the swipe may leave the object and still count.
    if (!Object::op_Equality(PickObject(startPosition), swipeObject)) return;
    SetStatus(SampleText::Join("Swiped ", direction, " with finger ", fingerIndex));
    SwipeParticleEmitter::EmitOn(swipeObject, direction, velocity);
}

void TouchGestureEventsSample::OnFingerDragBegin(int32_t fingerIndex, Vector2, Vector2 startPosition) {
    // Tests the start position, not the current one, since the finger may already have moved off
    // the object by the time the drag is recognised.
    if (!Object::op_Equality(PickObject(startPosition), dragObject)) return;
    SetStatus(SampleText::Join("Dragging with finger ", fingerIndex));
    // From here on this finger owns the drag, and the move and end events of other fingers are
    // ignored.
    dragFingerIndex = fingerIndex;
    SpawnParticles(dragObject);
}

void TouchGestureEventsSample::OnFingerDragMove(int32_t fingerIndex, Vector2 position, Vector2) {
    // The object is set to the world point under the finger rather than moved by the delta, so
    // errors don't add up over a long drag.
    if (fingerIndex == dragFingerIndex) dragObject->get_transform()->set_position(GetScreenWorldPoint(position));
}

void TouchGestureEventsSample::OnFingerDragEnd(int32_t fingerIndex, Vector2) {
    // Also drops the end of a drag that began off the object, since such a drag never stored its
    // finger.
    if (fingerIndex != dragFingerIndex) return;
    SetStatus(SampleText::Join("Dropped by finger ", fingerIndex));
    dragFingerIndex = -1;
    SpawnParticles(dragObject);
}

}  // namespace Game

ORVEX_REGISTER(Game::TouchGestureEventsSample, Game::kGameImage, "", "TouchGestureEventsSample") {
    c.field(ORVEX_FIELD(Public, longPressObject)).field(ORVEX_FIELD(Public, tapObject)).field(ORVEX_FIELD(Public, swipeObject))
     .field(ORVEX_FIELD(Public, dragObject)).field(ORVEX_FIELD(Public, requiredTapCount)).field(ORVEX_FIELD(Public, dragFingerIndex))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnFingerLongPress), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, OnFingerTap), {"fingerIndex", "position", "tapCount"})
     .method(ORVEX_METHOD(Public, OnFingerSwipe), {"fingerIndex", "startPosition", "direction", "velocity"})
     .method(ORVEX_METHOD(Public, OnFingerDragBegin), {"fingerIndex", "position", "startPosition"})
     .method(ORVEX_METHOD(Public, OnFingerDragMove), {"fingerIndex", "position", "delta"})
     .method(ORVEX_METHOD(Public, OnFingerDragEnd), {"fingerIndex", "position"});
}
