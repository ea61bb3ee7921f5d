/*
 * While firing is set, Update calls Fire as often as the rate permits. A shot has two separate
 * halves: a tracer spawned with random spread, and a hit taken from the ForwardRaycaster on the
 * same object, which is given no spread. Damage, push and impact sound follow that hit, and the
 * tracer only learns how far to travel.
 */
#include "Managed/SecondaryScripts/HitscanGun.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/ForwardRaycaster.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SurfaceSoundTable.h"
#include "Managed/SecondaryScripts/TracerBullet.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// A last shot at -1 lets the gun fire at time 0, because 0 is later than -1 + 0.1.
void HitscanGun::ctor() {
    shotsPerSecond = 10;
    spreadAngle = 1.5f;
    damagePerSecond = 20;
    forcePerSecond = 20;
    impactVolume = 0.5f;
    lastShotTime = -1;
}

void HitscanGun::Awake() {
    if (muzzleFlash) muzzleFlash->SetActive(false);
    // Fire uses this component without a test, so the object must carry a ForwardRaycaster.
    aimRay = GetComponent<ForwardRaycaster>();
    // The fallback to the gun's own transform means Fire always has a position and direction to
    // start from.
    if (!OrvexEngine::Object::op_Implicit(muzzle)) muzzle = get_transform();
}

void HitscanGun::startFiring() {
    // A time scale of zero blocks starting only; stopFiring has no such test, so firing can still
    // be ended then.
    if (OrvexEngine::Time::get_timeScale() == 0) return;
    firing = true;
    if (muzzleFlash) muzzleFlash->SetActive(true);
    if (ScriptRef<OrvexEngine::AudioSource> source = get_audio(); OrvexEngine::Object::op_Implicit(source)) source->Play();
}

void HitscanGun::stopFiring() {
    firing = false;
    if (muzzleFlash) muzzleFlash->SetActive(false);
    if (ScriptRef<OrvexEngine::AudioSource> source = get_audio(); OrvexEngine::Object::op_Implicit(source)) source->Stop();
}

void HitscanGun::Update() {
    // At most one shot leaves per frame, so slow frames lower the rate: at 10 shots per second and
    // frames of 0.04 s, shots come 0.12 s apart. shotsPerSecond must not be zero.
    if (firing && OrvexEngine::Time::get_time() > lastShotTime + 1 / shotsPerSecond) Fire();
}

void HitscanGun::Fire() {
    ORVEX_FRAME();
    const float a = OrvexEngine::Random::Range(-spreadAngle, spreadAngle);
    const float b = OrvexEngine::Random::Range(-spreadAngle, spreadAngle);
    const Quaternion spread = Quaternion::Euler(a, b, 0);
    // Multiplying the spread on the right tilts the tracer about the muzzle's own axes, by up to
    // 1.5 degrees each way with the default angle.
    ScriptRef<OrvexEngine::GameObject> tracer = InstancePoolManager::Spawn(tracerPrefab, muzzle->get_position(), muzzle->get_rotation() * spread);
    ScriptRef<TracerBullet> bullet = tracer->GetComponent<TracerBullet>();
    // The time is recorded before the hit is examined, so a miss uses up the interval too.
    lastShotTime = OrvexEngine::Time::get_time();
    const OrvexEngine::RaycastHit hit = aimRay->hitInfo();
    ScriptRef<OrvexEngine::Transform> hitTransform = hit.get_transform();
    // With nothing hit there is no distance to use, so the tracer gets a fixed range and the
    // effects below are skipped.
    if (!hitTransform) {
        bullet->range = 1000;
        return;
    }
    // Dividing by the rate keeps damage per second steady: 20 at 10 shots per second is 2 a shot.
    // The direction passed points back towards the gun.
    if (ScriptRef<Damageable> damageable = hitTransform->GetComponent<Damageable>(); OrvexEngine::Object::op_Implicit(damageable))
        damageable->applyDamage(damagePerSecond / shotsPerSecond, -muzzle->get_forward());
    // The push is also shared out per shot and is applied as an impulse, since it acts once rather
    // than over time. It follows the gun's forward direction, which can differ from the muzzle's.
    if (ScriptRef<OrvexEngine::Rigidbody> body = hit.get_rigidbody(); OrvexEngine::Object::op_Implicit(body))
        body->AddForceAtPosition(get_transform()->get_forward() * (forcePerSecond / shotsPerSecond), hit.get_point(),
                                 OrvexEngine::ForceMode::Impulse);
    // Without a clip for the surface nothing plays.
    if (ScriptRef<OrvexEngine::AudioClip> impact = SurfaceSoundTable::randomFourthClip(hit.get_collider()->get_sharedMaterial()))
        OrvexEngine::AudioSource::PlayClipOnTemporaryObject(impact, hit.get_point(), impactVolume);
    bullet->range = hit.get_distance();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::HitscanGun, SecondaryGame::kSecondaryScriptsImage, "", "HitscanGun") {
    c.field(ORVEX_FIELD(Public, tracerPrefab)).field(ORVEX_FIELD(Public, muzzle)).field(ORVEX_FIELD(Public, muzzleFlash))
     .field(ORVEX_FIELD(Public, aimRay)).field(ORVEX_FIELD(Public, shotsPerSecond)).field(ORVEX_FIELD(Public, spreadAngle))
     .field(ORVEX_FIELD(Public, firing)).field(ORVEX_FIELD(Public, damagePerSecond)).field(ORVEX_FIELD(Public, forcePerSecond))
     .field(ORVEX_FIELD(Public, impactVolume)).field(ORVEX_FIELD(Public, lastShotTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, startFiring))
     .method(ORVEX_METHOD(Public, stopFiring)).method(ORVEX_METHOD(Public, Update));
}
