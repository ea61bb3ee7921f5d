/*
 * Moves an object to and fro with a coroutine that runs one leg, flips the direction and starts
 * its own successor. Each leg ends its movement before the next begins, so two never move the
 * object at once.
 */
#include "Managed/TestTools/Samples/ShuttleDemo.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools::Samples {

// At 20 units a second for 0.6 seconds a leg covers about 12 units; with the 3 second wait a new
// one begins roughly every 3.6 seconds.
void ShuttleDemo::ctor() {
    forward = true;
    speed = 20.0f;
    legDuration = 0.6f;
    startDelay = 3.0f;
}

void ShuttleDemo::Start() {
    ownTransform = get_transform();
    StartCoroutine("Leg"_s);
}

Enumerator ShuttleDemo::Leg() {
    auto wait = New<OrvexEngine::WaitForSeconds>(startDelay);
    co_yield wait;
    // Taken after the wait, so the delay does not count toward the leg.
    const float started = OrvexEngine::Time::get_time();
    while (OrvexEngine::Time::get_time() - started < legDuration) {
        const float step = OrvexEngine::Time::get_deltaTime() * speed;
        ownTransform->Translate(OrvexEngine::Vector3{0, 0, forward ? step : -step});
        co_yield nullptr;
    }
    // Must precede the restart, because the new leg reads the direction.
    forward = !forward;
    StartCoroutine("Leg"_s);
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::ShuttleDemo, TestTools::kTestToolsImage, "", "ShuttleDemo") {
    c.field(ORVEX_FIELD(Private, ownTransform)).field(ORVEX_FIELD(Public, forward)).field(ORVEX_FIELD(Public, speed))
     .field(ORVEX_FIELD(Public, legDuration)).field(ORVEX_FIELD(Public, startDelay))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Leg));
}
