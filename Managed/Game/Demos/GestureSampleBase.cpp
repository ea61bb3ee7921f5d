/*
 * Links a sample to the screen frame component beside it and turns screen positions into world
 * points, picked objects and bursts. Awake fetches the frame, Start stores the text from the
 * virtual GetHelpText in it, and SetStatus writes to it later, so both depend on Awake having run.
 * The screen helpers are static and keep no state: they build a new ray from the main camera on
 * each call.
 */
#include "Managed/Game/Demos/GestureSampleBase.h"

#include <limits>

#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/Plugins/FingerRecognizerSet.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/RecognizerSet.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Camera;
using OrvexEngine::GameObject;

void GestureSampleBase::Awake() { ui = GetComponent<SampleScreenUI>(); }

// A derived class that overrides Start has to call this one, or its help text never reaches the
// frame.
void GestureSampleBase::Start() { ui->helpText = GetHelpText(); }

ScriptRef<ScriptString> GestureSampleBase::GetHelpText() { return System::String::get_Empty(); }

float GestureSampleBase::FingerLongPressDuration() {
    // Reads the set at index 0 alone, so the value speaks for the other fingers as long as their
    // long presses are set up alike.
    return Plugins::TouchGestures::get_Recognizers()->get_perFinger()->Get(0)->longPress->duration;
}

void GestureSampleBase::SetStatus(const ScriptRef<ScriptString>& text) { ui->set_StatusText(text); }

OrvexEngine::Vector3 GestureSampleBase::GetScreenWorldPoint(Vector2 screenPosition) {
    const OrvexEngine::Ray ray = Camera::get_main()->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0));
    // Solves origin.z + t * direction.z = 0 for t. A ray from z = -10 with a direction z of 0.5
    // gives t = 10 / 0.5 = 20.
    const float t = -ray.get_origin().z / ray.get_direction().z;
    return ray.GetPoint(t);
}

ScriptRef<GameObject> GestureSampleBase::PickObject(Vector2 screenPosition) {
    const OrvexEngine::Ray ray = Camera::get_main()->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0));
    OrvexEngine::RaycastHit hit{};
    // The infinite length means that distance alone never rules out a hit; a miss returns a null
    // reference.
    if (!OrvexEngine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity())) return {};
    return hit.m_Collider->get_gameObject();
}

void GestureSampleBase::SpawnParticles(const ScriptRef<GameObject>& object) {
    ScriptRef<OrvexEngine::ParticleEmitter> emitter = object->GetComponent<OrvexEngine::ParticleEmitter>();
    if (emitter) emitter->Emit();
}

bool GestureSampleBase::CheckSpawnParticles(Vector2 screenPosition, const ScriptRef<GameObject>& expected) {
    ScriptRef<GameObject> picked = PickObject(screenPosition);
    // The null test is needed beside the comparison: with nothing picked and no expected object,
    // two nulls would compare equal and SpawnParticles would run on null.
    if (!picked || !OrvexEngine::Object::op_Equality(picked, expected)) return false;
    SpawnParticles(picked);
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::GestureSampleBase, Game::kGameImage, "", "GestureSampleBase") {
    c.field(ORVEX_FIELD(Public, ui))
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Protected, Awake)).method(ORVEX_METHOD(Public, GetHelpText))
     .method(ORVEX_STATIC_METHOD(Public, GetScreenWorldPoint), {"screenPosition"})
     .method(ORVEX_STATIC_METHOD(Public, PickObject), {"screenPosition"})
     .method(ORVEX_STATIC_METHOD(Public, SpawnParticles), {"gameObject"})
     .method(ORVEX_STATIC_METHOD(Public, CheckSpawnParticles), {"screenPosition", "expected"})
     .method(ORVEX_STATIC_METHOD(Protected, FingerLongPressDuration));
}
