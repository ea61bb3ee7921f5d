/*
 * Routes each finger event to that finger's own path, found in an array by finger index. Start
 * creates one path for each finger the gesture library counts, and the handlers rely on that
 * array. Through a touch, the press begins a new path, moves extend it, and the begin, end and
 * release events add a marked point. The finished drawing stays until the same finger presses
 * again.
 */
#include "Managed/Game/Demos/FingerPathSample.h"

#include "Managed/Game/Demos/FingerPath.h"
#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GestureEventHooks.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using Plugins::TouchGestures;

ScriptRef<ScriptString> FingerPathSample::GetHelpText() { return "Move one or more fingers over the screen to draw their paths."_s; }

void FingerPathSample::Start() {
    GestureSampleBase::Start();
    SetStatus("Draw with your fingers"_s);
    // The count is read once, so the array keeps this size even if the library's finger count
    // changes later.
    const int32_t count = TouchGestures::get_Instance()->get_FingerCount();
    paths = ScriptArrayOf<ScriptRef<FingerPath>>::Create(count);
    for (int32_t i = 0; i < count; ++i) paths->Set(i, New<FingerPath>(i, linePrefab));
}

void FingerPathSample::OnEnable() {
    OrvexEngine::Debug::Log("The finger path sample listens to the fingers"_s);
    Hook(true);
}

void FingerPathSample::OnDisable() { Hook(false); }

// Passing false walks the same list as true, which keeps OnDisable in step with whatever OnEnable
// hooked.
void FingerPathSample::Hook(bool add) {
    const ScriptRef<FingerPathSample> self(this);
    ORVEX_HOOK_GESTURE(add, self, FingerDown);
    ORVEX_HOOK_GESTURE(add, self, FingerUp);
    ORVEX_HOOK_GESTURE(add, self, FingerMoveBegin);
    ORVEX_HOOK_GESTURE(add, self, FingerMove);
    ORVEX_HOOK_GESTURE(add, self, FingerMoveEnd);
}

void FingerPathSample::OnFingerDown(int32_t fingerIndex, Vector2 position) {
    ScriptRef<FingerPath> path = paths->Get(fingerIndex);
    // Clearing comes before the first point; otherwise the line would run on from the end of the
    // previous stroke to the new press, and the old markers would pile up.
    path->Clear();
    path->AddPoint(position, downMarker);
}

void FingerPathSample::OnFingerMoveBegin(int32_t fingerIndex, Vector2 position) {
    SetStatus(SampleText::Join("Finger ", fingerIndex, " started moving"));
    paths->Get(fingerIndex)->AddPoint(position, moveBeginMarker);
}

// Uses the overload without a marker, so a long stroke adds line vertices but no further objects.
void FingerPathSample::OnFingerMove(int32_t fingerIndex, Vector2 position) { paths->Get(fingerIndex)->AddPoint(position); }

// The finger may still be down here. If it moves again, the same path goes on, so one stroke can
// hold several pairs of begin and end markers.
void FingerPathSample::OnFingerMoveEnd(int32_t fingerIndex, Vector2 position) {
    SetStatus(SampleText::Join("Finger ", fingerIndex, " stopped moving"));
    paths->Get(fingerIndex)->AddPoint(position, moveEndMarker);
}

void FingerPathSample::OnFingerUp(int32_t fingerIndex, Vector2 position, float heldSeconds) {
    // The release point is added like the others and nothing is cleared, which leaves the path on
    // screen.
    paths->Get(fingerIndex)->AddPoint(position, upMarker);
    SetStatus(SampleText::Join("Finger ", fingerIndex, " lifted after ", SampleText::Fixed(heldSeconds), " s"));
}

}  // namespace Game

ORVEX_REGISTER(Game::FingerPathSample, Game::kGameImage, "", "FingerPathSample") {
    c.field(ORVEX_FIELD(Public, linePrefab)).field(ORVEX_FIELD(Public, downMarker)).field(ORVEX_FIELD(Public, moveBeginMarker))
     .field(ORVEX_FIELD(Public, moveEndMarker)).field(ORVEX_FIELD(Public, upMarker)).field(ORVEX_FIELD(Public, paths))
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnFingerDown), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, OnFingerUp), {"fingerIndex", "position", "heldSeconds"})
     .method(ORVEX_METHOD(Public, OnFingerMoveBegin), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, OnFingerMove), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, OnFingerMoveEnd), {"fingerIndex", "position"});
}
