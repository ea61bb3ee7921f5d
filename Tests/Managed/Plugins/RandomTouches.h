// Event files of random touches for the gesture tests: fingers land, move in small and large
// steps, rest, end or are cancelled at random, and every finger still down lifts at the end.
#pragma once
#include <cstdint>
#include <string>

namespace OrvexTest {

struct TouchRandom {
    uint32_t state;
    uint32_t Next();
    int Below(int n);
    float Between(float low, float high);
};

// Each tick a finger that is up lands (one in eight), and one that is down lifts, rests, moves or
// reports nothing, by a roll below 100: under `lifts` it lifts (ended under `ends`, cancelled
// above), under `rests` it reports stationary, under `moves` it moves.
struct TouchOdds {
    float left, right, top, bottom;  // where fingers land, in the event file's points
    int ends, lifts, rests, moves;
    float longStep;                  // one step in four is up to this long each way
};

// Up to five fingers (how many is drawn first) over the ticks.
std::string RandomTouches(TouchRandom& random, int ticks, const TouchOdds& odds);

}  // namespace OrvexTest
