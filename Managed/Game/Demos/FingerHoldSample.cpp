/*
 * Turns finger events into particle bursts, a charging effect and status text. A press or release
 * is answered at once through CheckSpawnParticles, while a rest on the hold object runs through
 * three handlers: begin records the holder and puts on the highlight, the repeated event raises
 * the emission, and end undoes both. holdFingerIndex and savedMaterial carry the state from begin
 * to end, and Start looks up the emitter that the later two handlers drive.
 */
#include "Managed/Game/Demos/FingerHoldSample.h"

#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GestureEventHooks.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/Plugins/Finger.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Mathf;

void FingerHoldSample::ctor() {
    chargeDelay = 0.5f;
    chargeTime = 5;
    minEmission = 5;
    maxEmission = 50;
    // -1 means that no finger holds the object, which is what lets the first rest on it claim the
    // hold.
    holdFingerIndex = -1;
}

ScriptRef<ScriptString> FingerHoldSample::GetHelpText() {
    return "Press, hold still and release a finger on the objects; holding the middle one charges it."_s;
}

void FingerHoldSample::Start() {
    GestureSampleBase::Start();
    if (Object::op_Implicit(holdObject)) holdEmitter = holdObject->GetComponent<OrvexEngine::ParticleEmitter>();
}

void FingerHoldSample::OnEnable() {
    OrvexEngine::Debug::Log("The finger hold sample listens to the fingers"_s);
    Hook(true);
}

void FingerHoldSample::OnDisable() { Hook(false); }

// Both directions run through this one list, so an event hooked on enable is also unhooked on
// disable.
void FingerHoldSample::Hook(bool add) {
    const ScriptRef<FingerHoldSample> self(this);
    ORVEX_HOOK_GESTURE(add, self, FingerDown);
    ORVEX_HOOK_GESTURE(add, self, FingerUp);
    ORVEX_HOOK_GESTURE(add, self, FingerStationaryBegin);
    ORVEX_HOOK_GESTURE(add, self, FingerStationary);
    ORVEX_HOOK_GESTURE(add, self, FingerStationaryEnd);
}

void FingerHoldSample::OnFingerDown(int32_t, Vector2 position) { CheckSpawnParticles(position, fingerDownObject); }

void FingerHoldSample::OnFingerUp(int32_t fingerIndex, Vector2 position, float heldSeconds) {
    CheckSpawnParticles(position, fingerUpObject);
    // The event does not carry the place of the press, so it is read from the finger itself.
    ScriptRef<Plugins::Finger> finger = Plugins::TouchGestures::GetFinger(fingerIndex);
    OrvexEngine::Debug::Log(SampleText::Join("Finger up at ", finger->get_position(), " after ", SampleText::Fixed(heldSeconds),
                                             " s, pressed at ", finger->get_startPosition()));
}

void FingerHoldSample::OnFingerStationaryBegin(int32_t fingerIndex, Vector2 position) {
    // One holder at a time: a second claim would save the highlight as savedMaterial, and the end
    // of the hold would then put the highlight back instead of the original.
    if (holdFingerIndex != -1 || !Object::op_Equality(PickObject(position), holdObject)) return;
    SetStatus(SampleText::Join("Holding with finger ", fingerIndex));
    holdFingerIndex = fingerIndex;
    ScriptRef<OrvexEngine::Renderer> renderer = holdObject->get_renderer();
    savedMaterial = renderer->get_material();
    renderer->set_material(highlightMaterial);
}

void FingerHoldSample::OnFingerStationary(int32_t, Vector2 position, float elapsed) {
    // The pick is repeated for each event, so a finger no longer over the object stops changing
    // the charge; the emitter keeps its last rate until the rest ends.
    if (elapsed < chargeDelay || !Object::op_Equality(PickObject(position), holdObject)) return;
    // With the constructor's values, a rest of 3 s gives (3 - 0.5) / 5 = 0.5, so the rate is 5 +
    // 45 * 0.5 = 27.5 and the status shows 50 %. From 5.5 s on the clamp holds the charge at 1 and
    // the rate at 50.
    const float charge = Mathf::Clamp01((elapsed - chargeDelay) / chargeTime);
    const float rate = Mathf::Lerp(minEmission, maxEmission, charge);
    holdEmitter->set_minEmission(rate);
    holdEmitter->set_maxEmission(rate);
    holdEmitter->set_emit(true);
    SetStatus(SampleText::Join("Charging: ", SampleText::Fixed(100 * charge), " %"));
}

void FingerHoldSample::OnFingerStationaryEnd(int32_t fingerIndex, Vector2 position, float) {
    // The holder is known by its index alone, so its hold ends even when its last position is off
    // the object.
    const bool holder = fingerIndex == holdFingerIndex;
    // Any finger resting on the object charges it, also after its holder lifted: with no hold left,
    // the end of such a rest stops the sparks too, or they would go on with no finger down.
    const bool lateCharger =
        holdFingerIndex == -1 && Object::op_Implicit(holdEmitter) && Object::op_Equality(PickObject(position), holdObject);
    if (!holder && !lateCharger) return;
    holdEmitter->set_emit(false);
    SetStatus(System::String::get_Empty());
    // For a late charger the material is already back and the hold is already free, so the rest of
    // the clean-up belongs to the holder.
    if (!holder) return;
    holdObject->get_renderer()->set_material(savedMaterial);
    holdFingerIndex = -1;
}

}  // namespace Game

ORVEX_REGISTER(Game::FingerHoldSample, Game::kGameImage, "", "FingerHoldSample") {
    c.field(ORVEX_FIELD(Public, fingerDownObject)).field(ORVEX_FIELD(Public, holdObject)).field(ORVEX_FIELD(Public, fingerUpObject))
     .field(ORVEX_FIELD(Public, highlightMaterial)).field(ORVEX_FIELD(Public, holdEmitter)).field(ORVEX_FIELD(Public, savedMaterial))
     .field(ORVEX_FIELD(Public, chargeDelay)).field(ORVEX_FIELD(Public, chargeTime)).field(ORVEX_FIELD(Public, minEmission))
     .field(ORVEX_FIELD(Public, maxEmission)).field(ORVEX_FIELD(Public, holdFingerIndex))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnFingerDown), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, OnFingerUp), {"fingerIndex", "position", "heldSeconds"})
     .method(ORVEX_METHOD(Public, OnFingerStationaryBegin), {"fingerIndex", "position"})
     .method(ORVEX_METHOD(Public, OnFingerStationary), {"fingerIndex", "position", "elapsed"})
     .method(ORVEX_METHOD(Public, OnFingerStationaryEnd), {"fingerIndex", "position", "elapsed"});
}
