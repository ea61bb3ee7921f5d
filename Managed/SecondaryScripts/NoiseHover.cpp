/*
 * Moves an object along a noise path around its starting point while it slowly turns. Start stores
 * the transform and home position that every Update needs, so remember must come before drift.
 */
#include "Managed/SecondaryScripts/NoiseHover.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/NoiseMotion.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void NoiseHover::ctor() {
    speed = 1;
    range = OrvexEngine::Vector3(1, 1, 1);
}

void NoiseHover::remember() {
    cachedTransform = get_transform();
    home = cachedTransform->get_position();
}

void NoiseHover::drift() {
    // The position is rebuilt from home each frame, so offsets never add up and other movement of
    // the object is overwritten. Range scales each axis separately: (1, 0, 1) keeps the height
    // fixed.
    cachedTransform->set_position(home + OrvexEngine::Vector3::Scale(Plugins::NoiseMotion::NoiseVector(speed), range));
    cachedTransform->RotateAround(OrvexEngine::Vector3(0, 1, 0), OrvexEngine::Time::get_deltaTime());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::NoiseHover, SecondaryGame::kSecondaryScriptsImage, "", "NoiseHover") {
    c.field(ORVEX_FIELD(Public, cachedTransform)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, range))
     .field(ORVEX_FIELD(Public, home))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, remember))
     .method(ORVEX_METHOD(Public, drift)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
