#include "Managed/Game/CoinPickup.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/WorldSettings.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

constexpr int32_t kCoinSound = 28;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kDefaultPlanetRadius = 30.0f;
const Vector3 kUpAxis{0.0f, 1.0f, 0.0f};
const Vector3 kOrigin{0.0f, 0.0f, 0.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};

float PlanetRadius() {
    ScriptRef<Game::WorldSettings> world = Game::WorldSettings::Instance();
    return Game::IsLive(world) ? world->PlanetRadius : kDefaultPlanetRadius;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Quaternion;

void CoinPickup::ctor() {
    if (!PickupTag) PickupTag = Name<Names::kPlayerTag>();
    Amount = 1;
    OrbitRotation = Quaternion::get_identity();
    AngularSpeedRange = {-1.0f, 1.0f};
    RiseSpeedRange = {0.5f, 1.0f};
    RiseAcceleration = -0.005f;
    HeightAboveRange = {3.0f, 5.0f};
    ArrivalTolerance = 0.8f;
    WaitTime = 5.0f;
    ShrinkTime = 0.5f;
    spareRange = {1.0f, 1.0f};
    spareScale = 1.0f;
    spareFlag = true;
}

void CoinPickup::Awake() {
    CachedTransform = get_transform();
    Up = kUpAxis;
    OrbitAxis = Vector3{0.0f, -Up.x, -Up.y};
    SavedScale = CachedTransform->get_localScale();
}

void CoinPickup::OnSpawned() { ResetCoin(); }

void CoinPickup::OnDespawned() {
    CachedTransform = nullptr;
    Target = nullptr;
    State = kIdle;
}

void CoinPickup::ResetCoin() {
    if (!CachedTransform) CachedTransform = get_transform();
    State = kRising;
    TargetHeight = PlanetRadius() + OrvexEngine::Random::Range(HeightAboveRange.x, HeightAboveRange.y);
    AngularSpeed = OrvexEngine::Random::Range(AngularSpeedRange.x, AngularSpeedRange.y);
    RiseSpeed = OrvexEngine::Random::Range(RiseSpeedRange.x, RiseSpeedRange.y);
    const Vector3 p = CachedTransform->get_position();
    AngleDeg = -std::atan2(p.x, p.y) * kDegreesPerRadian;
    OrbitRotation = Quaternion::AngleAxis(AngleDeg, Vector3{0.0f, 0.0f, 1.0f});
    Height = p.get_magnitude();
    CachedTransform->set_localScale(SavedScale);
    SetColliderEnabled(true);
}

void CoinPickup::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { OnTriggerContact(other); }

void CoinPickup::OnTriggerContact(const ScriptRef<OrvexEngine::Component>& other) {
    if (Target || !other || !other->get_tag()->Equals(PickupTag->ToUtf8())) return;
    HomeOn(other->get_transform());
}

void CoinPickup::HomeOn(const ScriptRef<OrvexEngine::Transform>& target) {
    Target = target;
    State = kHoming;
    CancelInvoke(Name<Names::kCoinShrinkMethod>());
}

// The coin's steps are counted in frames, not in time: a paused game holds it where it is, so that
// no coin is collected and counted while the game stands still.
void CoinPickup::Update() {
    if (OrvexEngine::Time::get_timeScale() > 0.0f) UpdateCoin();
}

void CoinPickup::UpdateCoin() {
    switch (State) {
    case kRising: Rise(); break;
    case kHoming: Home(); break;
    case kCollected: OrvexEngine::Object::Destroy(get_gameObject()); break;
    default: break;
    }
}

void CoinPickup::Rise() {
    RiseSpeed += RiseAcceleration;
    Height += RiseSpeed;
    if (Height != TargetHeight && (Height < TargetHeight || std::fabs(Height - TargetHeight) < ArrivalTolerance)) {
        Height = TargetHeight;
        ScriptRef<PlayerVehicle> vehicle = PlayerVehicle::Current;
        if (IsLive(vehicle) && IsLive(vehicle->rig) &&
            Vector3::Distance(vehicle->rig->get_position(), CachedTransform->get_position()) < kCollectRange) {
            HomeOn(vehicle->rig);
        } else {
            State = kWaiting;
            Invoke(Name<Names::kCoinShrinkMethod>(), WaitTime);
        }
    }
    OrbitRotation = OrbitRotation * Quaternion::AngleAxis(AngularSpeed * OrvexEngine::Time::get_deltaTime(), OrbitAxis);
    CachedTransform->set_localPosition(OrbitRotation * kUpAxis * Height);
    CachedTransform->set_rotation(OrbitRotation);
}

void CoinPickup::Home() {
    if (!IsLive(Target)) return;
    const Vector3 at = Vector3::MoveTowards(CachedTransform->get_position(), Target->get_position(), kHomingStep);
    CachedTransform->set_position(at);
    if (Vector3::Distance(at, Target->get_position()) < kCaughtDistance && CoinPickedUp) {
        RaiseEvent(CoinPickedUp, static_cast<uint32_t>(Amount), true, true);
        State = kCollected;
        SoundManager::PlaySound(kCoinSound, ""_s);
    }
    CachedTransform->LookAt(kOrigin);
    CachedTransform->Rotate(kRight, -90.0f);
}

void CoinPickup::Shrink() {
    SetColliderEnabled(false);
    ScriptRef<UIToolkit::TweenScale> tween = UIToolkit::TweenScale::Begin(get_gameObject(), ShrinkTime, Vector3{0.0f, 0.0f, 0.0f});
    if (tween) tween->easing = UIToolkit::UITweener::Easing::ElasticIn;
}

void CoinPickup::SetColliderEnabled(bool enabled) {
    ScriptRef<OrvexEngine::Collider> collider = get_collider();
    if (IsLive(collider)) collider->set_enabled(enabled);
}

}  // namespace Game

ORVEX_REGISTER(Game::CoinPickup::PickedUpHandler, Game::kGameImage, "", "PickedUpHandler") { c.nestedIn<Game::CoinPickup>(); }
ORVEX_REGISTER(Game::CoinPickup, Game::kGameImage, "", "CoinPickup") {
    c.field(ORVEX_FIELD(Public, PickupTag)).event(ORVEX_STATIC_EVENT_OF(Public, CoinPickedUp))
     .field(ORVEX_FIELD(Public, CachedTransform)).field(ORVEX_FIELD(Public, Target)).field(ORVEX_FIELD(Public, State))
     .field(ORVEX_FIELD(Public, Amount)).field(ORVEX_FIELD(Public, Up)).field(ORVEX_FIELD(Public, OrbitAxis))
     .field(ORVEX_FIELD(Public, OrbitRotation)).field(ORVEX_FIELD(Public, AngularSpeedRange)).field(ORVEX_FIELD(Public, RiseSpeedRange))
     .field(ORVEX_FIELD(Public, AngleDeg)).field(ORVEX_FIELD(Public, TargetHeight)).field(ORVEX_FIELD(Public, RiseAcceleration))
     .field(ORVEX_FIELD(Public, AngularSpeed)).field(ORVEX_FIELD(Public, RiseSpeed)).field(ORVEX_FIELD(Public, Height))
     .field(ORVEX_FIELD(Public, HeightAboveRange)).field(ORVEX_FIELD(Public, ArrivalTolerance)).field(ORVEX_FIELD(Public, WaitTime))
     .field(ORVEX_FIELD(Public, ShrinkTime)).field(ORVEX_FIELD(Public, SavedScale)).field(ORVEX_FIELD(Private, spareRange))
     .field(ORVEX_FIELD(Private, spareScale)).field(ORVEX_FIELD(Private, spareFlag))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnSpawned))
     .method(ORVEX_METHOD(Public, OnDespawned)).method(ORVEX_METHOD(Public, ResetCoin))
     .method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Public, OnTriggerContact), {"other"})
     .method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, UpdateCoin)).method(ORVEX_METHOD(Public, Shrink));
}
