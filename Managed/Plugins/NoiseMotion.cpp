/*
 * Samples fractal noise along lines of constant y while x advances with the game clock, so
 * successive frames give nearby values. NoiseVector and NoiseValue both draw on the one generator
 * that get_SharedNoise creates on demand. Neither keeps state of its own: the same clock time and
 * speed give the same result.
 */
#include "Managed/Plugins/NoiseMotion.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/FractalNoise.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
constexpr float kH = 1.27f;
constexpr float kLacunarity = 2.04f;
constexpr float kOctaves = 8.36f;
// Three independent tracks along x, one per axis.
constexpr float kTrackX = 15.73f, kTrackY = 63.94f, kTrackZ = 0.2f;
// Offset passed with each of the three vector samples; the single value uses its own track and
// offset below.
constexpr float kVectorOffset = 0.58f;
constexpr float kValueTrack = 15.7f;
constexpr float kValueOffset = 0.65f;
constexpr float kTimeScale = 0.01f;
}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

ScriptRef<FractalNoise> NoiseMotion::sharedNoise;

ScriptRef<FractalNoise> NoiseMotion::get_SharedNoise() {
    using namespace ORVEX_FILE_ID;
    // Later calls reuse this generator, so the three parameters take effect only once, at its
    // creation.
    if (!sharedNoise) sharedNoise = New<FractalNoise>(kH, kLacunarity, kOctaves);
    return sharedNoise;
}

OrvexEngine::Vector3 NoiseMotion::NoiseVector(float speed) {
    using namespace ORVEX_FILE_ID;
    // Speed scales how fast the tracks are walked, not how far the result swings. At 50 seconds
    // and speed 2, t is 50 * 0.01 * 2 = 1. A speed of 0 freezes the sample at t = 0.
    const float t = OrvexEngine::Time::get_time() * kTimeScale * speed;
    ScriptRef<FractalNoise> noise = get_SharedNoise();
    // The axes share t and differ only in their track, so they change together in time but follow
    // different curves.
    return OrvexEngine::Vector3(noise->HybridMultifractal(t, kTrackX, kVectorOffset),
                                noise->HybridMultifractal(t, kTrackY, kVectorOffset),
                                noise->HybridMultifractal(t, kTrackZ, kVectorOffset));
}

float NoiseMotion::NoiseValue(float speed) {
    using namespace ORVEX_FILE_ID;
    const float t = OrvexEngine::Time::get_time() * kTimeScale * speed;
    return get_SharedNoise()->HybridMultifractal(t * kTimeScale, kValueTrack, kValueOffset);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::NoiseMotion, Plugins::kPluginsImage, "", "NoiseMotion") {
    c.field(ORVEX_FIELD(Private, sharedNoise))
     .method(ORVEX_STATIC_METHOD(Public, get_SharedNoise))
     .method(ORVEX_STATIC_METHOD(Public, NoiseVector), {"speed"})
     .method(ORVEX_STATIC_METHOD(Public, NoiseValue), {"speed"});
}
