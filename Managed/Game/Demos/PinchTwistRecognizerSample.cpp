/*
 * Lets two recognizers drive one target: their events scale or turn it, and each state change
 * updates the material and, for some changes, the status text. Start attaches the handlers and the
 * gates; each gate asks the other recognizer for its state, so a gesture that is active keeps the
 * other from beginning. No gesture state is kept here, as it is read from the recognizers whenever
 * it is needed.
 */
#include "Managed/Game/Demos/PinchTwistRecognizerSample.h"

#include "Managed/Game/Demos/PinchScale.h"
#include "Managed/Game/Demos/PinchTwistMaterials.h"
#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::GestureRecognizer;
using Plugins::PinchGestureRecognizer;
using Plugins::RecognizerStatus;
using Plugins::RotationGestureRecognizer;

// Scale units for each pixel: at 0.02, fingers moving 50 pixels apart add 1 to each axis.
void PinchTwistRecognizerSample::ctor() { pinchScaleFactor = 0.02f; }

ScriptRef<ScriptString> PinchTwistRecognizerSample::GetHelpText() {
    return "Pinch two fingers to scale the object, or turn them to twist it; one gesture at a time."_s;
}

void PinchTwistRecognizerSample::Start() {
    GestureSampleBase::Start();
    SetStatus("Pinch or twist the object"_s);
    // Read before the handlers are attached, while the renderer still has the target's own
    // material; OnStateChanged shows it again when neither recognizer is active.
    savedMaterial = target->get_renderer()->get_material();
    const ScriptRef<PinchTwistRecognizerSample> self(this);
    // Handlers are bound by name, so a renamed method needs its string changed here as well as its
    // registration below. Both recognizers share OnStateChanged, which tells them apart by its
    // argument.
    pinchRecognizer->add_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(self, "OnStateChanged"));
    pinchRecognizer->add_PinchUpdated(BindDelegate<PinchGestureRecognizer::Handler>(self, "OnPinchMove"));
    pinchRecognizer->set_canBeginHook(BindDelegate<GestureRecognizer::CanBeginHook>(self, "CanPinchBegin"));
    twistRecognizer->add_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(self, "OnStateChanged"));
    twistRecognizer->add_RotationUpdated(BindDelegate<RotationGestureRecognizer::Handler>(self, "OnTwistMove"));
    twistRecognizer->set_canBeginHook(BindDelegate<GestureRecognizer::CanBeginHook>(self, "CanTwistBegin"));
}

bool PinchTwistRecognizerSample::CanPinchBegin(const ScriptRef<GestureRecognizer>&, const ScriptRef<Plugins::IFingerList>&) {
    // Only Active blocks: a twist that has ended or failed leaves the pinch free to begin.
    return twistRecognizer->get_state() != RecognizerStatus::Active;
}

bool PinchTwistRecognizerSample::CanTwistBegin(const ScriptRef<GestureRecognizer>&, const ScriptRef<Plugins::IFingerList>&) {
    return pinchRecognizer->get_state() != RecognizerStatus::Active;
}

void PinchTwistRecognizerSample::OnStateChanged(const ScriptRef<GestureRecognizer>& recognizer) {
    const RecognizerStatus previous = recognizer->get_previousState(), state = recognizer->get_state();
    // Steps other than these three, such as a return to Idle, leave the last text standing.
    const char* change = previous == RecognizerStatus::Idle && state == RecognizerStatus::Active        ? " began"
                         : previous == RecognizerStatus::Active && state == RecognizerStatus::Failed    ? " failed"
                         : previous == RecognizerStatus::Active && state == RecognizerStatus::Completed ? " ended"
                                                                                                        : nullptr;
    if (change != nullptr) SetStatus(SampleText::Join(recognizer->ToString(), change));
    const PinchTwistMaterials materials{pinchMaterial, twistMaterial, pinchAndTwistMaterial, savedMaterial};
    // The material follows what both recognizers are now, not the step just taken, so it is
    // refreshed even when the text is not.
    materials.Show(target, pinchRecognizer->IsActive(), twistRecognizer->IsActive());
}

void PinchTwistRecognizerSample::OnPinchMove(const ScriptRef<PinchGestureRecognizer>& recognizer) {
    const float delta = recognizer->get_delta();
    SetStatus(SampleText::Join("Pinch by ", delta, " pixels"));
    // The step is added, not multiplied: at the default factor 10 pixels apart take a scale of 1
    // to 1.2, and 10 pixels together take 0.25 to the floor of 0.1 rather than to 0.05.
    ApplyPinch(target, delta, pinchScaleFactor);
}

void PinchTwistRecognizerSample::OnTwistMove(const ScriptRef<RotationGestureRecognizer>& recognizer) {
    const float delta = recognizer->get_rotationDelta();
    SetStatus(SampleText::Join("Twist by ", delta, " degrees"));
    // Rotate adds to the present rotation, so it needs the change since the last move and not the
    // total.
    target->Rotate(0, 0, delta);
}

}  // namespace Game

ORVEX_REGISTER(Game::PinchTwistRecognizerSample, Game::kGameImage, "", "PinchTwistRecognizerSample") {
    c.field(ORVEX_FIELD(Public, pinchRecognizer)).field(ORVEX_FIELD(Public, twistRecognizer)).field(ORVEX_FIELD(Public, target))
     .field(ORVEX_FIELD(Public, twistMaterial)).field(ORVEX_FIELD(Public, pinchMaterial))
     .field(ORVEX_FIELD(Public, pinchAndTwistMaterial)).field(ORVEX_FIELD(Public, savedMaterial))
     .field(ORVEX_FIELD(Public, pinchScaleFactor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Public, OnStateChanged), {"recognizer"}).method(ORVEX_METHOD(Public, OnPinchMove), {"recognizer"})
     .method(ORVEX_METHOD(Public, OnTwistMove), {"recognizer"})
     .method(ORVEX_METHOD(Public, CanPinchBegin), {"recognizer", "touches"})
     .method(ORVEX_METHOD(Public, CanTwistBegin), {"recognizer", "touches"});
}
