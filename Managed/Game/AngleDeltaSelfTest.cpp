/*
 * Measures the shorter way round between two headings and checks that its length is the same from
 * either end. Start draws two headings, then lowers both by the same step, so their gap on the
 * circle stays while the wrap at 0 falls in different places. Results are only logged.
 */
#include "Managed/Game/AngleDeltaSelfTest.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

// 30 steps of 15 degrees make 450, a full circle and a quarter, so each heading wraps at least
// once.
constexpr int kSteps = 30;
constexpr float kStepDegrees = 15.0f;

const char* WordOf(int32_t direction) { return direction > 0 ? "up" : direction < 0 ? "down" : "none"; }

float Lowered(float heading) {
    const float lowered = heading - kStepDegrees;
    // 10 becomes -5 and then 355; one added turn is enough for a heading of 0 or more.
    return lowered < 0.0f ? lowered + 360.0f : lowered;
}

}  // namespace ORVEX_FILE_ID
}  // namespace

void AngleDeltaSelfTest::ctor() {
    maxAngle = 360.0f;
    minAngle = 0.0f;
}

// Headings half a turn apart go towards larger angles from the smaller one, as they go towards
// smaller angles from the larger one, so both ways measure the same half turn.
AngleDeltaSelfTest::Turn AngleDeltaSelfTest::ShortestTurn(float from, float to) {
    Turn turn{0, 0.0f};
    // From 10 to 350 the way up is 340, so the answer is down by 10 - 350 + 360 = 20; from 350 to
    // 10 it is up by the same 20.
    if (from < to) turn = to - from <= 180.0f ? Turn{1, to - from} : Turn{-1, from - to + 360.0f};
    else if (from > to) turn = from - to <= 180.0f ? Turn{-1, from - to} : Turn{1, to - from + 360.0f};
    LogLine("ShortestTurn " + std::to_string(from) + " to " + std::to_string(to) + ": " + ORVEX_FILE_ID::WordOf(turn.direction) +
            " " + std::to_string(turn.distance));
    if (turn.distance > 180.0f) LogErrorLine("ShortestTurn: more than half a turn");
    return turn;
}

void AngleDeltaSelfTest::Start() {
    float a = OrvexEngine::Random::Range(minAngle, maxAngle);
    float b = OrvexEngine::Random::Range(minAngle, maxAngle);
    for (int step = 0; step < ORVEX_FILE_ID::kSteps; ++step) {
        a = ORVEX_FILE_ID::Lowered(a);
        b = ORVEX_FILE_ID::Lowered(b);
        LogLine("AngleDeltaSelfTest: " + std::to_string(a) + " and " + std::to_string(b));
        const Turn there = ShortestTurn(a, b);
        const Turn back = ShortestTurn(b, a);
        // Swapping the arguments leads to the same subtraction, so the distances are compared
        // exactly, without a tolerance.
        if (there.distance != back.distance) LogErrorLine("AngleDeltaSelfTest: the two ways differ");
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::AngleDeltaSelfTest, Game::kGameImage, "", "AngleDeltaSelfTest") {
    c.field(ORVEX_FIELD(Public, maxAngle)).field(ORVEX_FIELD(Public, minAngle))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
