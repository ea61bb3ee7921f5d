/*
 * Shows the two-finger forms of long press, tap, swipe and drag, each on its own object. Enabling
 * hooks six handlers and disabling unhooks them, both through Hook. The events carry no finger
 * index, so the drag's state is the single flag `dragging`: begin sets it when the drag started on
 * the object, move follows only while it is set, and end clears it.
 */
#include "Managed/Game/Demos/TwoFingerGestureEventsSample.h"

#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/Demos/SwipeParticleEmitter.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GestureEventHooks.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Only a starting value: the field is public and registered, and both the tap test and the help
// text read it at the time of use.
void TwoFingerGestureEventsSample::ctor() { requiredTapCount = 2; }

ScriptRef<ScriptString> TwoFingerGestureEventsSample::GetHelpText() {
    return SampleText::Join("With two fingers: hold the first object for ", FingerLongPressDuration(), " s, tap the second ", requiredTapCount,
                            " times, swipe across the third and drag the fourth.");
}

void TwoFingerGestureEventsSample::OnEnable() {
    OrvexEngine::Debug::Log("The two-finger gesture sample listens to the fingers"_s);
    Hook(true);
}

// Has to mirror OnEnable; handlers left hooked would go on reacting while the sample is disabled,
// and enabling it again would add them a second time.
void TwoFingerGestureEventsSample::OnDisable() { Hook(false); }

// The flag picks between adding and removing over one shared list, which keeps the two in step. An
// event added here needs a handler with the same name after On.
void TwoFingerGestureEventsSample::Hook(bool add) {
    const ScriptRef<TwoFingerGestureEventsSample> self(this);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerLongPress);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerTap);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerSwipe);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerDragBegin);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerDragMove);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerDragEnd);
}

void TwoFingerGestureEventsSample::OnTwoFingerLongPress(Vector2 position) {
    // A press off the object leaves the status as it was, since the text depends on the result of
    // CheckSpawnParticles.
    if (CheckSpawnParticles(position, longPressObject)) SetStatus("Two-finger long press"_s);
}

void TwoFingerGestureEventsSample::OnTwoFingerTap(Vector2 position, int32_t tapCount) {
    // The match is exact: with 2 required, counts of 1 and 3 are both ignored. The status can
    // therefore print the required count in place of the actual one.
    if (tapCount != requiredTapCount) return;
    if (CheckSpawnParticles(position, tapObject)) SetStatus(SampleText::Join("Tapped ", requiredTapCount, " times with two fingers"));
}

void TwoFingerGestureEventsSample::OnTwoFingerSwipe(Vector2 startPosition, SwipeDirection direction, float velocity) {
    // The start decides which object was swiped; where the fingers ended doesn't matter.
    if (!Object::op_Equality(PickObject(startPosition), swipeObject)) return;
    SetStatus(SampleText::Join("Swiped ", direction, " with two fingers"));
    SwipeParticleEmitter::EmitOn(swipeObject, direction, velocity);
}

void TwoFingerGestureEventsSample::OnTwoFingerDragBegin(Vector2, Vector2 startPosition) {
    // A drag that starts elsewhere leaves `dragging` alone, so its later moves don't pull the
    // object along even when they cross it.
    if (!Object::op_Equality(PickObject(startPosition), dragObject)) return;
    dragging = true;
    SetStatus("Dragging with two fingers"_s);
    SpawnParticles(dragObject);
}

void TwoFingerGestureEventsSample::OnTwoFingerDragMove(Vector2 position, Vector2) {
    // Sets the absolute world point for the current screen position and leaves the delta unused,
    // so a missed move event is made good by the next one.
    if (dragging) dragObject->get_transform()->set_position(GetScreenWorldPoint(position));
}

void TwoFingerGestureEventsSample::OnTwoFingerDragEnd(Vector2) {
    // Keeps a drag that never took hold of the object from reporting a drop or firing a burst.
    if (!dragging) return;
    SetStatus("Dropped by two fingers"_s);
    SpawnParticles(dragObject);
    dragging = false;
}

}  // namespace Game

ORVEX_REGISTER(Game::TwoFingerGestureEventsSample, Game::kGameImage, "", "TwoFingerGestureEventsSample") {
    c.field(ORVEX_FIELD(Public, longPressObject)).field(ORVEX_FIELD(Public, tapObject)).field(ORVEX_FIELD(Public, swipeObject))
     .field(ORVEX_FIELD(Public, dragObject)).field(ORVEX_FIELD(Public, requiredTapCount)).field(ORVEX_FIELD(Public, dragging))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnTwoFingerLongPress), {"position"})
     .method(ORVEX_METHOD(Public, OnTwoFingerTap), {"position", "tapCount"})
     .method(ORVEX_METHOD(Public, OnTwoFingerSwipe), {"startPosition", "direction", "velocity"})
     .method(ORVEX_METHOD(Public, OnTwoFingerDragBegin), {"position", "startPosition"})
     .method(ORVEX_METHOD(Public, OnTwoFingerDragMove), {"position", "delta"})
     .method(ORVEX_METHOD(Public, OnTwoFingerDragEnd), {"position"});
}
