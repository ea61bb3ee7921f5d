#include "Tests/Managed/Plugins/RandomTouches.h"

#include <cstdio>

namespace OrvexTest {

uint32_t TouchRandom::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
int TouchRandom::Below(int n) { return int(Next() % uint32_t(n)); }
float TouchRandom::Between(float low, float high) { return low + (high - low) * float(Next() % 100000) / 100000.0f; }

std::string RandomTouches(TouchRandom& random, int ticks, const TouchOdds& odds) {
    struct Finger { bool down = false; float x = 0, y = 0; };
    Finger fingers[5];
    const int count = 1 + random.Below(5);
    std::string events;
    char line[96];
    auto write = [&](int tick, const char* phase, int i) {
        std::snprintf(line, sizeof line, "%d touch %s %d %g %g\n", tick, phase, i, fingers[i].x, fingers[i].y);
        events += line;
    };
    for (int tick = 0; tick < ticks; ++tick)
        for (int i = 0; i < count; ++i) {
            Finger& f = fingers[i];
            const int roll = random.Below(100);
            if (!f.down) {
                if (roll >= 12) continue;
                f = {true, random.Between(odds.left, odds.right), random.Between(odds.top, odds.bottom)};
                write(tick, "began", i);
            } else if (roll < odds.lifts) {
                f.down = false;
                write(tick, roll < odds.ends ? "ended" : "cancelled", i);
            } else if (roll < odds.rests) {
                write(tick, "stationary", i);
            } else if (roll < odds.moves) {
                const float step = random.Below(4) == 0 ? odds.longStep : random.Below(3) == 0 ? 0.5f : 4.0f;
                f.x += random.Between(-step, step);
                f.y += random.Between(-step, step);
                write(tick, "moved", i);
            }
        }
    for (int i = 0; i < count; ++i)
        if (fingers[i].down) write(ticks, "ended", i);
    return events;
}

}  // namespace OrvexTest
