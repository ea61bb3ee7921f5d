/*
 * Checks once for a light, then leaves a repeating timer to call flicker, which picks each range
 * independently of the last.
 */
#include "Managed/SecondaryScripts/LightRangeFlicker.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void LightRangeFlicker::ctor() {
    interval = 0.2f;
    minRange = 0.5f;
    maxRange = 5;
}

void LightRangeFlicker::begin() {
    // The check stands in for flicker, which uses the light without a test of its own. The
    // interval is also the first delay, so with the default the light keeps its original range for
    // 0.2 seconds.
    if (OrvexEngine::IsLiveReference(get_light()))
        InvokeRepeating("flicker"_s, interval, interval);
    else
        OrvexEngine::Debug::Log("LightRangeFlicker needs a light on its object"_s);
}

void LightRangeFlicker::flicker() { get_light()->set_range(OrvexEngine::Random::Range(minRange, maxRange)); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LightRangeFlicker, SecondaryGame::kSecondaryScriptsImage, "", "LightRangeFlicker") {
    c.field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, minRange)).field(ORVEX_FIELD(Public, maxRange))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, begin))
     .method(ORVEX_METHOD(Public, flicker)).method(ORVEX_METHOD(Private, Start));
}
