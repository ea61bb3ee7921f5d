/*
 * Runs two independent coroutines on one transform: Spin turns it every frame, while Pulse moves
 * it and eases its scale in timed legs. Awake fetches the transform before Start launches them,
 * and both wait for the start delay before they first touch it.
 */
#include "Managed/TestTools/Samples/SpinPulseDemo.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Share of the remaining scale difference closed per second of frame time: a 0.02 second frame
// closes 0.095 of it, taking a scale of 1 toward 2 to 1.095.
constexpr float kScaleRate = 4.75f;

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools::Samples {

using OrvexEngine::Vector3;

// A leg covers about 5 x 0.6 = 3 units, and with its wait takes about 2.1 seconds.
void SpinPulseDemo::ctor() {
    spin = Vector3{0, 3, 0};
    rising = true;
    speed = 5.0f;
    legDuration = 0.6f;
    startDelay = 1.5f;
    targetScale = Vector3{2, 2, 2};
}

void SpinPulseDemo::Awake() { ownTransform = get_transform(); }

void SpinPulseDemo::Start() {
    StartCoroutine("Spin"_s);
    StartCoroutine("Pulse"_s);
}

// Degrees per frame, whatever the frame's length.
Enumerator SpinPulseDemo::Spin() {
    auto wait = New<OrvexEngine::WaitForSeconds>(startDelay);
    co_yield wait;
    for (;;) {
        // Not scaled by frame time: 3 degrees a frame is 180 degrees a second at 60 frames and 90
        // at 30.
        ownTransform->Rotate(spin);
        co_yield nullptr;
    }
}

// Up and down a leg at a time, each after the start delay; the scale eases toward the one target
// on both legs.
Enumerator SpinPulseDemo::Pulse() {
    for (;;) {
        auto wait = New<OrvexEngine::WaitForSeconds>(startDelay);
        co_yield wait;
        const float started = OrvexEngine::Time::get_time();
        while (OrvexEngine::Time::get_time() - started < legDuration) {
            const float frame = OrvexEngine::Time::get_deltaTime();
            // Scaled by frame time, so the speed does not depend on the frame rate.
            ownTransform->Translate(Vector3{0, rising ? frame * speed : -frame * speed, 0});
            ownTransform->set_localScale(Vector3::Lerp(ownTransform->get_localScale(), targetScale, frame * ORVEX_FILE_ID::kScaleRate));
            co_yield nullptr;
        }
        // Flipped only once the leg is over, so that the next one leads back.
        rising = !rising;
    }
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::SpinPulseDemo, TestTools::kTestToolsImage, "", "SpinPulseDemo") {
    c.field(ORVEX_FIELD(Private, ownTransform)).field(ORVEX_FIELD(Public, spin)).field(ORVEX_FIELD(Public, rising))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, legDuration)).field(ORVEX_FIELD(Public, startDelay))
     .field(ORVEX_FIELD(Public, targetScale))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, Spin)).method(ORVEX_METHOD(Public, Pulse));
}
