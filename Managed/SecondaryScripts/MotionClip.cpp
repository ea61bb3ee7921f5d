/*
 * Derives flat speed and heading from a clip's recorded velocity; prepare has to run before either
 * is read, and again whenever the velocity changes.
 */
#include "Managed/SecondaryScripts/MotionClip.h"

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/SecondaryScripts/LocomotionSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void MotionClip::prepare() {
    // Clearing the height first keeps it out of the speed: (3, 4, 4) gives 5, not about 6.4.
    velocity.y = 0;
    speed = velocity.get_magnitude();
    angle = CompassHeading(velocity);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::MotionClip, SecondaryGame::kSecondaryScriptsImage, "", "MotionClip") {
    c.field(ORVEX_FIELD(Public, clip)).field(ORVEX_FIELD(Public, velocity)).field(ORVEX_FIELD(Public, speed))
     .field(ORVEX_FIELD(Public, angle)).method(ORVEX_METHOD(Public, prepare))
     .attributes(kTypePublic | kTypeSerializable);
}
