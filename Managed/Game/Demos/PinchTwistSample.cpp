/*
 * Scales and turns one target from gesture events, with a button choosing which gestures are let
 * in. A begin event asks whether its gesture is allowed and sets a flag; the move and end events
 * act only while that flag is set, and the flag setters refresh the material. The two flags are
 * independent, so both gestures can run at once. Events are attached while the component is
 * enabled.
 */
#include "Managed/Game/Demos/PinchTwistSample.h"

#include "Managed/Game/Demos/PinchScale.h"
#include "Managed/Game/Demos/PinchTwistMaterials.h"
#include "Managed/Game/Demos/SampleModeButton.h"
#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GestureEventHooks.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Picked by the number of the mode, so the order must match the PinchTwistMode constants
// registered below: 0 pinch, 1 twist, 2 both.
constexpr const char* kModeCaptions[3] = {"Mode: pinch", "Mode: twist", "Mode: both"};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void PinchTwistSample::ctor() {
    pinchScaleFactor = 0.02f;
    inputMode = PinchTwistMode::PinchAndTwist;
}

ScriptRef<ScriptString> PinchTwistSample::GetHelpText() {
    return "Pinch two fingers to scale the object and turn them to twist it; the button picks the gestures."_s;
}

void PinchTwistSample::Start() {
    GestureSampleBase::Start();
    SetStatus("Pinch or twist the object"_s);
    // Must be read before the first gesture swaps the material, as UpdateMaterial shows it again
    // once both flags are clear.
    savedMaterial = target->get_renderer()->get_material();
}

void PinchTwistSample::set_Twisting(bool value) {
    // An unchanged flag leaves the renderer alone.
    if (value == twisting) return;
    twisting = value;
    UpdateMaterial();
}

void PinchTwistSample::set_Pinching(bool value) {
    if (value == pinching) return;
    pinching = value;
    UpdateMaterial();
}

void PinchTwistSample::UpdateMaterial() {
    // While a twist and a pinch both run the combined material shows; if the pinch ends first the
    // twist material takes over, and after the twist the saved one.
    const PinchTwistMaterials materials{pinchMaterial, twistMaterial, pinchAndTwistMaterial, savedMaterial};
    materials.Show(target, pinching, twisting);
}

void PinchTwistSample::OnEnable() { Hook(true); }

void PinchTwistSample::OnDisable() { Hook(false); }

// One list serves both directions, so OnDisable detaches the same events OnEnable attached; one
// left attached would be handled twice after the next enable.
void PinchTwistSample::Hook(bool add) {
    const ScriptRef<PinchTwistSample> self(this);
    ORVEX_HOOK_GESTURE(add, self, RotationBegin);
    ORVEX_HOOK_GESTURE(add, self, RotationMove);
    ORVEX_HOOK_GESTURE(add, self, RotationEnd);
    ORVEX_HOOK_GESTURE(add, self, PinchBegin);
    ORVEX_HOOK_GESTURE(add, self, PinchMove);
    ORVEX_HOOK_GESTURE(add, self, PinchEnd);
}

void PinchTwistSample::OnRotationBegin(Vector2, Vector2) {
    // Asked only at the beginning: a twist refused here is ignored until it ends, and one let in
    // runs to its end even if the answer changes meanwhile.
    if (!TwistAllowed()) return;
    SetStatus("Twist began"_s);
    set_Twisting(true);
}

void PinchTwistSample::OnRotationMove(Vector2, Vector2, float delta) {
    if (!twisting) return;
    SetStatus(SampleText::Join("Twist by ", delta, " degrees"));
    target->Rotate(0, 0, delta);
}

void PinchTwistSample::OnRotationEnd(Vector2, Vector2, float total) {
    // Without this test the end of a refused twist would overwrite the status.
    if (!twisting) return;
    SetStatus(SampleText::Join("Twist ended after ", total, " degrees"));
    set_Twisting(false);
}

void PinchTwistSample::OnPinchBegin(Vector2, Vector2) {
    // The pinch handlers write no status, so a twist's text stays in place while both run.
    if (PinchAllowed()) set_Pinching(true);
}

void PinchTwistSample::OnPinchMove(Vector2, Vector2, float delta) {
    if (pinching) ApplyPinch(target, delta, pinchScaleFactor);
}

void PinchTwistSample::OnPinchEnd(Vector2, Vector2) {
    if (pinching) set_Pinching(false);
}

void PinchTwistSample::OnGUI() {
    // The mode goes in and comes back as a plain number, which also picks the caption, so it has
    // to stay within 0 to 2.
    inputMode = PinchTwistMode(SampleModeButton(modeButtonRect, int32_t(inputMode), ORVEX_FILE_ID::kModeCaptions));
}

}  // namespace Game

ORVEX_REGISTER(Game::PinchTwistMode, Game::kGameImage, "", "PinchTwistMode") {
    c.constant("PinchOnly", 0).constant("TwistOnly", 1).constant("PinchAndTwist", 2);
}
ORVEX_REGISTER(Game::PinchTwistSample, Game::kGameImage, "", "PinchTwistSample") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, twistMaterial)).field(ORVEX_FIELD(Public, pinchMaterial))
     .field(ORVEX_FIELD(Public, pinchAndTwistMaterial)).field(ORVEX_FIELD(Public, savedMaterial))
     .field(ORVEX_FIELD(Public, pinchScaleFactor)).field(ORVEX_FIELD(Public, inputMode)).field(ORVEX_FIELD(Public, twisting))
     .field(ORVEX_FIELD(Public, pinching)).field(ORVEX_FIELD(Public, modeButtonRect))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Public, get_Twisting)).method(ORVEX_METHOD(Public, set_Twisting), {"value"})
     .method(ORVEX_METHOD(Public, get_Pinching)).method(ORVEX_METHOD(Public, set_Pinching), {"value"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnRotationBegin), {"position1", "position2"})
     .method(ORVEX_METHOD(Public, OnRotationMove), {"position1", "position2", "delta"})
     .method(ORVEX_METHOD(Public, OnRotationEnd), {"position1", "position2", "total"})
     .method(ORVEX_METHOD(Public, OnPinchBegin), {"position1", "position2"})
     .method(ORVEX_METHOD(Public, OnPinchMove), {"position1", "position2", "delta"})
     .method(ORVEX_METHOD(Public, OnPinchEnd), {"position1", "position2"})
     .method(ORVEX_METHOD(Private, OnGUI));
}
