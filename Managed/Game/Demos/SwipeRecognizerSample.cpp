/*
 * Reports swipes from a recognizer component that begin on the sample's object. Start subscribes
 * OnSwipe to the recognizer; each swipe is then filtered by where it started, written to the
 * status line and passed to SwipeParticleEmitter for a burst. The recognizer must be assigned
 * before Start or the help text uses it.
 */
#include "Managed/Game/Demos/SwipeRecognizerSample.h"

#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/Demos/SwipeParticleEmitter.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::SwipeGestureRecognizer;

ScriptRef<ScriptString> SwipeRecognizerSample::GetHelpText() {
    // The count is read from the recognizer, so the text follows its setting.
    return SampleText::Join("Swipe across the object with ", swipeRecognizer->requiredFingerCount, " finger(s).");
}

void SwipeRecognizerSample::Start() {
    // This override replaces the base's Start, so the base has to be called explicitly for its own
    // set-up to run.
    GestureSampleBase::Start();
    // The handler is given by name; the string has to change along with the method and its
    // registration below.
    swipeRecognizer->add_Swiped(BindDelegate<SwipeGestureRecognizer::Handler>(ScriptRef<SwipeRecognizerSample>(this), "OnSwipe"));
}

void SwipeRecognizerSample::OnSwipe(const ScriptRef<SwipeGestureRecognizer>& recognizer) {
    // Only the start position is tested, so a swipe may end anywhere off the object.
    if (!Object::op_Equality(PickObject(recognizer->get_startPosition()), swipeObject)) return;
    SetStatus(SampleText::Join("Swiped ", recognizer->get_direction(), " at ", recognizer->get_velocity(), " pixels a second"));
    SwipeParticleEmitter::EmitOn(swipeObject, recognizer->get_direction(), recognizer->get_velocity());
}

}  // namespace Game

ORVEX_REGISTER(Game::SwipeRecognizerSample, Game::kGameImage, "", "SwipeRecognizerSample") {
    c.field(ORVEX_FIELD(Public, swipeRecognizer)).field(ORVEX_FIELD(Public, swipeObject))
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Public, OnSwipe), {"recognizer"});
}
