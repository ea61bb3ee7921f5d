/*
 * Holds a camera above a target on a planet and passes screen taps on to the object under them.
 * Enabling subscribes to target changes and taps, Start records the transforms, and each Update
 * eases the camera's height and copies the roll to the pivot. SetUp has to run before the first
 * Follow, which writes through camera and builds on the stored localPosition.
 */
#include "Managed/Game/PlanetCameraRig.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HUDController.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/iPhone.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The low-end generations, on which the rig's costly effect stays off.
constexpr int32_t kLowEndGenerations[] = {7, 8};

// Compares the raw generation number with the list; a number not listed there counts as able to
// run the effect.
bool IsLowEndDevice() {
    const int32_t generation = OrvexEngine::iPhone::get_generation();
    for (int32_t lowEnd : kLowEndGenerations)
        if (generation == lowEnd) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Vector3;

void PlanetCameraRig::ctor() {
    // Roughly the time in seconds the height takes to catch up; larger values make the camera lag
    // more.
    smoothTime = 0.3f;
    heightOffset = 5.0f;
}

void PlanetCameraRig::Start() { SetUp(); }
void PlanetCameraRig::OnEnable() { Subscribe(); }
void PlanetCameraRig::OnDisable() { Unsubscribe(); }
void PlanetCameraRig::Update() { LateStep(); }

void PlanetCameraRig::SetUp() {
    // Null when the rig has no parent, which is why Follow checks the pivot before turning it.
    pivot = get_transform()->get_parent();
    // keepEffectOff wins on every device; without it the effect runs unless the device is a
    // low-end one.
    if (lowEndEffect) lowEndEffect->set_enabled(!keepEffectOff && !ORVEX_FILE_ID::IsLowEndDevice());
    camera = get_transform();
    // Follow changes only y in this copy and writes the whole of it back, so x and z stay as they
    // were here.
    localPosition = camera->get_localPosition();
}

void PlanetCameraRig::TakeRollSource() {
    const ScriptRef<BattleController> battle = BattleController::instance;
    // Without a battle controller the present source is kept.
    if (battle) rollSource = as_cast<OrvexEngine::Component>(battle->context);
}

void PlanetCameraRig::Subscribe() {
    const ScriptRef<PlanetCameraRig> self(this);
    AppManager::add_TargetChanged(BindDelegate<System::Action<ScriptRef<OrvexEngine::Transform>>>(self, "SetTarget"));
    HUDController::add_SpareSignalD(BindDelegate<System::Action<float, float>>(self, "TapAt"));
}

// Must mirror Subscribe entry by entry: the events are static, so a delegate left behind would
// still call a disabled rig.
void PlanetCameraRig::Unsubscribe() {
    const ScriptRef<PlanetCameraRig> self(this);
    AppManager::remove_TargetChanged(BindDelegate<System::Action<ScriptRef<OrvexEngine::Transform>>>(self, "SetTarget"));
    HUDController::remove_SpareSignalD(BindDelegate<System::Action<float, float>>(self, "TapAt"));
}

void PlanetCameraRig::SetTarget(const ScriptRef<OrvexEngine::Transform>& value) { target = value; }
ScriptRef<OrvexEngine::Transform> PlanetCameraRig::GetPivot() { return pivot; }

void PlanetCameraRig::LateStep() {
    // Without a target the camera stays at its last height and roll.
    if (target) Follow();
}

// Keeps the pivot's other two angles: (10, 20, 30) with z = 90 becomes (10, 20, 90). Follow sets
// them to zero instead, and with a roll source it replaces this roll at its next run.
void PlanetCameraRig::SetRoll(float z) {
    const Vector3 euler = pivot->get_rotation().get_eulerAngles();
    pivot->set_rotation(OrvexEngine::Quaternion::Euler(euler.x, euler.y, z));
}

// The planet's centre is the world origin, so the target's altitude is its distance from it.
void PlanetCameraRig::Follow() {
    const float altitude = target->get_position().get_magnitude();
    // A target at (30, 40, 0) has altitude 50, so with the default offset the height eases towards
    // 55. heightVelocity is updated by the call and must last from frame to frame, or the motion
    // would lose its smoothness.
    height = OrvexEngine::Mathf::SmoothDamp(localPosition.y, altitude + heightOffset, heightVelocity, smoothTime);
    localPosition = Vector3(localPosition.x, height, localPosition.z);
    camera->set_localPosition(localPosition);
    if (rollSource && pivot) {
        const float roll = rollSource->get_transform()->get_rotation().get_eulerAngles().z;
        pivot->set_rotation(OrvexEngine::Quaternion::Euler(0.0f, 0.0f, roll));
    }
}

// Takes screen coordinates; a tap does nothing without a camera, or when the ray meets no collider
// within the reach and layers allowed.
void PlanetCameraRig::TapAt(float x, float y) {
    const ScriptRef<OrvexEngine::Camera> view = get_camera();
    if (!view) return;
    const OrvexEngine::Ray ray = view->ScreenPointToRay(Vector3(x, y, kTapDepth));
    OrvexEngine::RaycastHit hit{};
    if (!OrvexEngine::Physics::Raycast(ray, hit, kTapReach, kTapLayerMask)) return;
    const ScriptRef<OrvexEngine::Collider> collider = hit.get_collider();
    // The message goes to the object that owns the collider, and objects that do not handle it are
    // no error.
    if (collider)
        collider->get_gameObject()->SendMessage(Name<Names::kTappedMessage>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Game

// SetTarget and TapAt are bound by these names in Subscribe and Unsubscribe, so renaming one means
// changing the strings there as well.
ORVEX_REGISTER(Game::PlanetCameraRig, Game::kGameImage, "", "PlanetCameraRig") {
    c.field(ORVEX_FIELD(Public, lowEndEffect)).field(ORVEX_FIELD(Public, rollSource)).field(ORVEX_FIELD(Public, pivot))
     .field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, camera)).field(ORVEX_FIELD(Public, keepEffectOff))
     .field(ORVEX_FIELD(Public, smoothTime)).field(ORVEX_FIELD(Public, heightVelocity)).field(ORVEX_FIELD(Public, heightOffset))
     .field(ORVEX_FIELD(Public, height)).field(ORVEX_FIELD(Public, localPosition))
     .event(ORVEX_STATIC_EVENT_OF(Public, RigChanged))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetUp)).method(ORVEX_METHOD(Public, TakeRollSource))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, SetTarget), {"value"}).method(ORVEX_METHOD(Public, GetPivot))
     .method(ORVEX_METHOD(Public, LateStep)).method(ORVEX_METHOD(Public, SetRoll), {"z"}).method(ORVEX_METHOD(Public, TapAt), {"x", "y"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Update));
}
