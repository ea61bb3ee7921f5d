/*
 * Draws a new random pause after each shot and hands it to the base launcher through the
 * ExtraDelay hook.
 */
#include "Managed/SecondaryScripts/JitterLauncher.h"

#include "Managed/OrvexEngine/Random.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void JitterLauncher::ctor() {
    ProjectileLauncher::ctor();
    extraDelayRange = 2;
    extraDelay = 1;
}

void JitterLauncher::fire() {
    ProjectileLauncher::fire();
    // The random value lies between 0 and 1, so 0.25 with the default range of 2 gives a pause of
    // 0.5. Until the first shot the constructor's 1 applies.
    extraDelay = OrvexEngine::Random::get_value() * extraDelayRange;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::JitterLauncher, SecondaryGame::kSecondaryScriptsImage, "", "JitterLauncher") {
    c.field(ORVEX_FIELD(Public, extraDelayRange)).field(ORVEX_FIELD(Public, extraDelay))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, fire));
}
