/*
 * Runs a module's per-frame work for the enemy it is bound to and writes the resulting orbit pose
 * to the transforms. Init binds the module and opens the gate that Update checks; Stop closes it
 * again. In between, each frame lets Step change the owner's orientation and then applies it.
 * Derived modules supply the movement and the parameters through the empty virtual methods.
 */
#include "Managed/Game/EnemyModule.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// The default name is static and shared by all modules, so only the first constructor creates it.
void EnemyModule::ctor() {
    if (!defaultModuleName) defaultModuleName = ScriptRef<ScriptString>("EnemyModule"_s);
}

bool EnemyModule::HasOwner() { return IsLive(owner); }

bool EnemyModule::BoundInPlay() { return initialized && HasOwner() && !owner->get_Dying(); }

float EnemyModule::Now() { return OrvexEngine::Time::get_time(); }

void EnemyModule::Update() {
    if (initialized && HasOwner()) Run();
}

// Clears the initialized flag so that a later Init takes effect, but leaves owner and moduleName
// set. The argument is ignored here.
void EnemyModule::Stop(bool) {
    StopAllCoroutines();
    ownerTransform = nullptr;
    startTime = 0.0f;
    initialized = false;
}

void EnemyModule::PlaceOwner() {
    if (!HasOwner()) return;
    const Quaternion orientation = owner->orientation;
    // The orientation turns the up axis and the radius scales it: an unturned owner with radius 5
    // gives (0, 5, 0).
    get_transform()->set_localPosition(orientation * Vector3(0.0f, 1.0f, 0.0f) * owner->moduleRadius);
    // The forward look rotation with no up vector leaves the orientation as it is.
    if (IsLive(ownerTransform)) ownerTransform->set_rotation(orientation);
}

void EnemyModule::Step(float) {}

void EnemyModule::Run() {
    if (!HasOwner()) return;
    // Step comes first so that the pose written next already includes this frame's turn.
    Step(owner->speedFactor);
    PlaceOwner();
}

void EnemyModule::TurnOwner(float angle) {
    if (!HasOwner()) return;
    // The zero-degree factor is the identity, so only the turn about outAxis counts. It is
    // multiplied on the right and thus applies in the owner's own frame.
    owner->orientation = owner->orientation * (Quaternion::AngleAxis(0.0f, EnemyBehavior::worldUp) *
                                               Quaternion::AngleAxis(angle, EnemyBehavior::outAxis));
}

void EnemyModule::WriteParameters() {}

void EnemyModule::ReadParameters(const ScriptRef<System::Hashtable>&) {}

// Does not set initialized, so Update stays idle until Init runs, which replaces this name with
// the default.
void EnemyModule::Bind(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<ScriptString>& name) {
    owner = enemy;
    moduleName = name;
}

// Ignored while already initialized; binding to another enemy this way needs Stop first.
void EnemyModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    if (initialized) return;
    owner = enemy;
    ownerTransform = enemy->get_transform();
    moduleName = defaultModuleName;
    startTime = enemy->spawnTime;
    initialized = true;
}

// Starts from a new table each time, so entries from an earlier one do not carry over.
void EnemyModule::CreateParameters() {
    parameters = New<System::Hashtable>();
    WriteParameters();
}

void EnemyModule::NotifyOwner(int32_t event) {
    if (HasOwner()) owner->SendFsmEvent(event);
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyModule, Game::kGameImage, "", "EnemyModule") {
    c.field(ORVEX_FIELD(Public, owner)).field(ORVEX_FIELD(Public, ownerTransform)).field(ORVEX_FIELD(Public, moduleName))
     .field(ORVEX_FIELD(Public, parameters)).field(ORVEX_FIELD(Public, startTime)).field(ORVEX_FIELD(Public, initialized))
     .field(ORVEX_FIELD(Public, defaultModuleName))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Stop), {"release"}).method(ORVEX_METHOD(Public, PlaceOwner))
     .method(ORVEX_METHOD(Public, Step), {"speed"}).method(ORVEX_METHOD(Public, Run))
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"})
     .method(ORVEX_METHOD(Public, Bind), {"owner", "name"}).method(ORVEX_METHOD(Public, Init), {"owner"})
     .method(ORVEX_METHOD(Public, CreateParameters)).method(ORVEX_METHOD(Public, NotifyOwner), {"event"})
     .method(ORVEX_METHOD(Private, Update));
}
