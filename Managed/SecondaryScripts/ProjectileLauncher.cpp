/*
 * Spawns projectiles from a pool at timed intervals while firing is set. Update decides when a
 * shot is due, and fire does the spawning, plays the sound and records the time. Since the time is
 * recorded in fire, a direct call also restarts the wait. A subclass can lengthen the pause
 * through ExtraDelay.
 */
#include "Managed/SecondaryScripts/ProjectileLauncher.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ProjectileLauncher::ctor() {
    shotsPerSecond = 2;
    spreadAngle = 1.5f;
    // A time before the clock's start: at the default rate the first shot is due from -0.5, so it
    // passes even at time 0.
    lastShotTime = -1;
}

void ProjectileLauncher::Update() {
    // At 2 shots a second, a shot at 3.0 allows the next in the first frame after 3.5, or after
    // 3.75 with an extra delay of 0.25. The wait counts from the actual shot, so a late frame is
    // not made up for.
    if (firing && OrvexEngine::Time::get_time() > ExtraDelay() + lastShotTime + 1 / shotsPerSecond) fire();
}

void ProjectileLauncher::fire() {
    const float a = OrvexEngine::Random::Range(-spreadAngle, spreadAngle);
    const float b = OrvexEngine::Random::Range(-spreadAngle, spreadAngle);
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // The two random angles tilt the shot up or down and left or right independently. Multiplying
    // them on the right applies them in the launcher's own axes, whatever way it points.
    InstancePoolManager::Spawn(projectilePrefab, own->get_position(), own->get_rotation() * OrvexEngine::Quaternion::Euler(a, b, 0));
    ScriptRef<OrvexEngine::AudioSource> source = get_audio();
    // Sound is optional: a missing source or clip skips it, and the shot still counts. All shots
    // share one source, so a new one restarts the sound.
    if (OrvexEngine::Object::op_Implicit(source) && OrvexEngine::Object::op_Implicit(fireSound)) {
        source->set_clip(fireSound);
        source->Play();
    }
    lastShotTime = OrvexEngine::Time::get_time();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ProjectileLauncher, SecondaryGame::kSecondaryScriptsImage, "", "ProjectileLauncher") {
    c.field(ORVEX_FIELD(Public, projectilePrefab)).field(ORVEX_FIELD(Public, fireSound))
     .field(ORVEX_FIELD(Public, shotsPerSecond)).field(ORVEX_FIELD(Public, spreadAngle)).field(ORVEX_FIELD(Public, firing))
     .field(ORVEX_FIELD(Public, lastShotTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, startFiring)).method(ORVEX_METHOD(Public, stopFiring))
     .method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, fire));
}
