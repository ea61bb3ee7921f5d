/*
 * Each Update moves the bullet along its own forward axis, takes the step off the remaining range,
 * and despawns it when time or range runs out. OnEnable must run first, as it supplies the
 * transform and the start time.
 */
#include "Managed/SecondaryScripts/TracerBullet.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void TracerBullet::ctor() {
    speed = 10;
    lifetime = 0.5f;
    range = 16;
}

void TracerBullet::OnEnable() {
    cachedTransform = get_transform();
    spawnTime = OrvexEngine::Time::get_time();
}

void TracerBullet::Update() {
    const float step = speed * OrvexEngine::Time::get_deltaTime();
    cachedTransform->set_position(cachedTransform->get_position() + cachedTransform->get_forward() * step);
    range -= step;
    // The test follows the move, so the last step may pass the range slightly. With the default
    // values the time limit comes first: 10 units a second for 0.5 seconds is about 5 of the 16
    // units.
    if (OrvexEngine::Time::get_time() > spawnTime + lifetime || range < 0) InstancePoolManager::Despawn(get_gameObject());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TracerBullet, SecondaryGame::kSecondaryScriptsImage, "", "TracerBullet") {
    c.field(ORVEX_FIELD(Public, cachedTransform)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, lifetime))
     .field(ORVEX_FIELD(Public, range)).field(ORVEX_FIELD(Public, spawnTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, Update));
}
