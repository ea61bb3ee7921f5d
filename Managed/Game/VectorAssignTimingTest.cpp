/*
 * Times two loops that assign a zero vector, one fetching it from the engine each time and one
 * copying a cached field, and logs both durations. Start launches the measurement as a coroutine,
 * and the constructor fills the cached vector and the loop count beforehand.
 */
#include "Managed/Game/VectorAssignTimingTest.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Time;
using OrvexEngine::Vector3;

void VectorAssignTimingTest::ctor() {
    cachedZero = Vector3::get_zero();
    iterations = 5000;
}

void VectorAssignTimingTest::Start() { StartCoroutine(Name<Names::kTimingCoroutine>()); }

Enumerator VectorAssignTimingTest::TimeAssignments() {
    LogLine("VectorAssignTimingTest: the engine's zero vector");
    float start = Time::get_realtimeSinceStartup();
    for (counter = 0; counter < iterations; ++counter) target = Vector3::get_zero();
    LogTimes("engine zero", start);
    // The counter is a field that still equals iterations after the first loop, and the second
    // loop has no initializer. Without this reset the second loop would run zero times.
    counter = 0;
    LogLine("VectorAssignTimingTest: the cached zero vector");
    start = Time::get_realtimeSinceStartup();
    for (; counter < iterations; ++counter) target = cachedZero;
    LogTimes("cached zero", start);
    // Both loops finish before this single yield, so no frame passes between the two measurements.
    co_yield nullptr;
}

void VectorAssignTimingTest::LogTimes(const char* what, float start) {
    // The end time is read first, so building and writing the log line does not add to the result.
    const float end = Time::get_realtimeSinceStartup();
    LogLine(std::string("VectorAssignTimingTest: ") + what + " from " + std::to_string(start) + " to " + std::to_string(end) +
            ", " + std::to_string(end - start) + " s");
}

}  // namespace Game

ORVEX_REGISTER(Game::VectorAssignTimingTest, Game::kGameImage, "", "VectorAssignTimingTest") {
    c.field(ORVEX_FIELD(Public, cachedZero)).field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, iterations))
     .field(ORVEX_FIELD(Public, counter))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, TimeAssignments));
}
