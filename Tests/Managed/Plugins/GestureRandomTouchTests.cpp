// The gesture object's static events under random touches of up to five fingers: began, moved,
// stationary, ended and cancelled in any order, small and large steps, off the screen's edge too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Tests/Managed/Plugins/GestureTestScripts.h"
#include "Tests/Managed/Plugins/GestureWorld.h"
#include "Tests/Managed/Plugins/RandomTouches.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Random = OrvexTest::TouchRandom;

// Up to five fingers over the screen and past its left and right edges, lifting about every twelve
// frames.
std::string RandomTouches(Random& random, int ticks) {
    return OrvexTest::RandomTouches(random, ticks, {-20, 150, 0, 128, 6, 8, 30, 85, 20});
}

// Two fingers touching and lifting at random while moving against each other, as in a pinch, or
// round their middle, as in a twist; some frames stationary.
std::string RandomPairTouches(Random& random, int ticks) {
    struct Finger { bool down = false; float x = 0, y = 0, vx = 0, vy = 0; };
    Finger fingers[2];
    const bool twist = random.Below(2) == 0;
    std::string events;
    char line[96];
    auto write = [&](int tick, const char* phase, int i) {
        std::snprintf(line, sizeof line, "%d touch %s %d %g %g\n", tick, phase, i, fingers[i].x, fingers[i].y);
        events += line;
    };
    for (int tick = 0; tick < ticks; ++tick) {
        if (random.Below(10) == 0) {
            fingers[0].vx = random.Between(-4, 4);
            fingers[0].vy = random.Between(-4, 4);
        }
        const float w = random.Between(-0.1f, 0.1f);
        const float cx = (fingers[0].x + fingers[1].x) / 2, cy = (fingers[0].y + fingers[1].y) / 2;
        for (int i = 0; i < 2; ++i) {
            Finger& f = fingers[i];
            if (twist) f.vx = (cy - f.y) * w, f.vy = (f.x - cx) * w;
            else if (i == 1) f.vx = -fingers[0].vx, f.vy = -fingers[0].vy;
            const int roll = random.Below(100);
            if (!f.down) {
                if (roll >= 10) continue;
                f.down = true;
                f.x = random.Between(0, 128);
                f.y = random.Between(0, 128);
                write(tick, "began", i);
            } else if (roll < 2) {
                f.down = false;
                write(tick, "ended", i);
            } else if (roll < 12) {
                write(tick, "stationary", i);
            } else {
                f.x += f.vx + random.Between(-0.2f, 0.2f);
                f.y += f.vy + random.Between(-0.2f, 0.2f);
                write(tick, "moved", i);
            }
        }
    }
    for (int i = 0; i < 2; ++i)
        if (fingers[i].down) write(ticks, "ended", i);
    return events;
}

// Each gesture's begin and end, the continuous event heard between them, and whether the gesture
// is a finger's (the index follows the name) or global, which may fail without an end.
struct Span { const char* begin; const char* during; const char* end; bool perFinger; };
const Span kSpans[] = {
    {"FingerDown", nullptr, "FingerUp", true},
    {"FingerMoveBegin", "FingerMove", "FingerMoveEnd", true},
    {"FingerStationaryBegin", "FingerStationary", "FingerStationaryEnd", true},
    {"FingerDragBegin", "FingerDragMove", "FingerDragEnd", true},
    {"DragBegin", "DragMove", "DragEnd", false},
    {"TwoFingerDragBegin", "TwoFingerDragMove", "TwoFingerDragEnd", false},
    {"PinchBegin", "PinchMove", "PinchEnd", false},
    {"RotationBegin", "RotationMove", "RotationEnd", false},
};

struct Heard {
    std::string name, finger;
    std::vector<std::pair<double, double>> points;
    std::string line;
};

Heard Parse(const std::string& line) {
    Heard heard{{}, {}, {}, line};
    std::istringstream words(line);
    words >> heard.name;
    if (heard.name.rfind("Finger", 0) == 0) words >> heard.finger;
    for (size_t at = line.find('('); at != std::string::npos; at = line.find('(', at + 1)) {
        double x = 0, y = 0;
        if (std::sscanf(line.c_str() + at, "(%lf,%lf)", &x, &y) == 2) heard.points.push_back({x, y});
    }
    return heard;
}

// What breaks the gestures' order of events in what was heard, one line each.
std::string Faults(const std::vector<std::string>& lines) {
    std::string faults;
    std::map<std::string, bool> open;                                 // span and finger: begun, not ended
    std::map<std::string, std::pair<double, double>> dragAt;          // a drag's last reported position
    for (const std::string& line : lines) {
        if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos) faults += "not finite: " + line + "\n";
        const Heard heard = Parse(line);
        for (const Span& span : kSpans) {
            const std::string key = std::string(span.begin) + heard.finger;
            if (heard.name == span.begin) {
                if (open[key] && span.perFinger) faults += "begun twice: " + line + "\n";
                open[key] = true;
                if (span.during && !heard.points.empty()) dragAt[key] = heard.points[0];
            } else if (heard.name == span.end) {
                if (!open[key]) faults += "ended unbegun: " + line + "\n";
                open[key] = false;
            } else if (span.during && heard.name == span.during) {
                if (!open[key]) faults += "outside its gesture: " + line + "\n";
                // A drag's step is its move from the position it reported last (to the 4 digits heard).
                if (heard.name.find("DragMove") != std::string::npos && heard.points.size() == 2 && dragAt.count(key)) {
                    const auto [x, y] = dragAt[key];
                    if (std::fabs(heard.points[0].first - x - heard.points[1].first) > 0.12 ||
                        std::fabs(heard.points[0].second - y - heard.points[1].second) > 0.12)
                        faults += "step off its positions: " + line + "\n";
                    dragAt[key] = heard.points[0];
                }
            }
        }
    }
    for (const auto& [key, begun] : open)
        if (begun && key.rfind("Finger", 0) == 0) faults += "never ended: " + key + "\n";
    return faults;
}

// What breaks the gestures' values, told by the frame each line was heard in (60 a second): a
// finger's held time, a long press before a second's hold or of a lifted finger, more taps than
// lifts, a swipe of no single direction or slower than a pixel a second, a twist's total other
// than its steps added to the degree it took to begin, and a pinch's step of no more than noise or,
// after a step of the frame before, other than the change of its fingers' distance since then.
std::string ValueFaults(const std::vector<std::pair<int, std::string>>& lines) {
    std::string faults;
    std::map<std::string, int> downAt, liftsSinceTap;
    double turned = 0;
    bool begun = false;  // the next step is a twist's first; its total also holds the degree it took to begin
    int pinchTick = -2;  // the frame of the pinch's last event, and its fingers' distance then
    double pinchGap = 0;
    bool pinchBegun = false;  // the next step is a pinch's first, taken from where its fingers touched down
    auto gapOf = [](const Heard& heard) {
        return heard.points.size() == 2 ? std::hypot(heard.points[0].first - heard.points[1].first,
                                                     heard.points[0].second - heard.points[1].second)
                                        : 0.0;
    };
    for (const auto& [tick, line] : lines) {
        const Heard heard = Parse(line);
        std::istringstream words(line.substr(line.rfind(' ') + 1));
        double last = 0;
        words >> last;
        auto fault = [&, tick = tick](const char* what) { faults += std::string(what) + " at " + std::to_string(tick) + ": " + line + "\n"; };
        if (heard.name == "FingerDown") {
            downAt[heard.finger] = tick;
        } else if (heard.name == "FingerUp") {
            if (std::fabs(last - (tick - downAt[heard.finger]) / 60.0) > 0.02) fault("held time off");
            downAt.erase(heard.finger);
            ++liftsSinceTap[heard.finger];
        } else if (heard.name == "FingerLongPress") {
            if (!downAt.count(heard.finger) || tick - downAt[heard.finger] < 59) fault("long press too soon");
        } else if (heard.name == "FingerTap") {
            if (last < 1 || last > liftsSinceTap[heard.finger]) fault("taps not lifts");
            liftsSinceTap[heard.finger] = 0;
        } else if (heard.name.find("Swipe") != std::string::npos) {
            const std::string direction = line.substr(line.find(')') + 2, 2);
            if (direction != "1 " && direction != "2 " && direction != "4 " && direction != "8 ") fault("no single direction");
            if (last < 1) fault("swipe too slow");
        } else if (heard.name == "RotationBegin") {
            turned = 0;
            begun = true;
        } else if (heard.name == "RotationMove") {
            turned += begun ? last + (last > 0 ? 1 : last < 0 ? -1 : 0) : last;
            begun = false;
        } else if (heard.name == "PinchBegin") {
            pinchTick = tick;
            pinchGap = gapOf(heard);
            pinchBegun = true;
        } else if (heard.name == "PinchMove") {
            const double gap = gapOf(heard);
            // Positions are heard to 4 digits: their distances to about a tenth of a pixel.
            if (std::fabs(last) <= 0.001) fault("pinch step of noise");
            else if (!pinchBegun && pinchTick == tick - 1 && std::fabs(last - (gap - pinchGap)) > 0.25) fault("pinch step off its fingers");
            pinchTick = tick;
            pinchGap = gap;
            pinchBegun = false;
        } else if (heard.name == "RotationEnd") {
            if (std::fabs(last - turned) > 0.05 + 0.001 * std::fabs(turned)) fault("twist total off its steps");
        }
    }
    return faults;
}

class GestureRandomTouches : public OrvexTest::GestureWorld {};

// Every finger's gestures begin and end in turn, their continuous events come only in between, a
// drag's steps add up to its positions, nothing is logged, and once every finger has lifted no
// finger's gesture is left open.
TEST_F(GestureRandomTouches, KeepEachGesturesEventsInOrderAndFinite) {
    StartGestures();
    std::vector<std::string>& heard = TestScripts::GestureEventListener::Heard();
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Random random{seed * 2654435761u + 7};
        const int ticks = 20 + random.Below(150);
        const std::string events = RandomTouches(random, ticks);
        OrvexTest::LogCapture log;
        heard.clear();
        // A second and more after the last lift: every recognizer is idle again.
        Run(events.c_str(), ticks + 80);
        std::string faults = Faults(heard);
        for (const auto& entry : log.Get()) faults += "logged: " + entry.message + "\n";
        EXPECT_TRUE(faults.empty()) << "seed " << seed << "\n" << faults << "--- events\n" << events;
    }
}

// The values the gestures report agree with the touches and with each other, for touches of up
// to five fingers and for two fingers pinching or twisting.
TEST_F(GestureRandomTouches, ReportValuesTheTouchesBear) {
    StartGestures();
    std::vector<std::string>& heard = TestScripts::GestureEventListener::Heard();
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Random random{seed * 2246822519u + 3};
        const int ticks = 60 + random.Below(240);
        const std::string events = seed % 2 ? RandomPairTouches(random, ticks) : RandomTouches(random, ticks);
        heard.clear();
        std::vector<std::pair<int, std::string>> lines;
        Run(events.c_str(), ticks + 80, [&](int tick) {
            for (size_t i = lines.size(); i < heard.size(); ++i) lines.push_back({tick, heard[i]});
        });
        EXPECT_EQ(ValueFaults(lines), "") << "seed " << seed << "\n--- events\n" << events;
    }
}

// The one-finger recognizers given random settings and set up again before each run of random
// touches: the events keep their order, a finger's long press comes no sooner than its duration,
// and every swipe goes in an allowed direction and no slower than its least speed.
TEST_F(GestureRandomTouches, KeepTheSettingsTheyAreSetUpAgainWith) {
    Plugins::TouchGestures& gestures = StartGestures();
    std::vector<std::string>& heard = TestScripts::GestureEventListener::Heard();
    Plugins::RecognizerPrefabs& prefabs = *gestures.prefabs;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        Random random{seed * 3266489917u + 11};
        const float duration = random.Between(0.05f, 1.5f), minVelocity = random.Between(1, 400);
        const int allowed = 1 + random.Below(15);
        for (Plugins::LongPressGestureRecognizer* press : {&*prefabs.fingerLongPress, &*prefabs.longPress}) {
            press->duration = duration;
            press->moveTolerance = random.Between(0, 20);
        }
        for (Plugins::SwipeGestureRecognizer* swipe : {&*prefabs.fingerSwipe, &*prefabs.swipe}) {
            swipe->allowedDirections = Plugins::TouchGestures::SwipeDirection(allowed);
            swipe->minVelocity = minVelocity;
            swipe->minDistance = random.Between(0, 20);
        }
        for (Plugins::DragGestureRecognizer* drag : {&*prefabs.fingerDrag, &*prefabs.drag}) drag->moveTolerance = random.Between(0, 20);
        gestures.SetUpRecognizers();
        Run("", 1);  // the old recognizers go at the end of the frame
        const int ticks = 60 + random.Below(240);
        const std::string events = RandomTouches(random, ticks);
        OrvexTest::LogCapture log;
        heard.clear();
        std::vector<std::pair<int, std::string>> lines;
        Run(events.c_str(), ticks + 120, [&](int tick) {
            for (size_t i = lines.size(); i < heard.size(); ++i) lines.push_back({tick, heard[i]});
        });
        std::string faults = Faults(heard);
        for (const auto& entry : log.Get()) faults += "logged: " + entry.message + "\n";
        std::map<std::string, int> downAt;
        for (const auto& [tick, line] : lines) {
            const Heard said = Parse(line);
            const double last = std::atof(line.c_str() + line.rfind(' ') + 1);
            if (said.name == "FingerDown") downAt[said.finger] = tick;
            if (said.name == "FingerLongPress" && tick - downAt[said.finger] < duration * 60 - 1)
                faults += "long press too soon at " + std::to_string(tick) + ": " + line + "\n";
            int direction = 0;
            if ((said.name == "Swipe" || said.name == "FingerSwipe") && std::sscanf(line.c_str() + line.find(')') + 1, "%d", &direction) == 1 &&
                ((direction & allowed) != direction || last < minVelocity * 0.999))
                faults += "swipe against its settings: " + line + "\n";
        }
        EXPECT_EQ(faults, "") << "seed " << seed << " duration " << duration << " directions " << allowed << " speed " << minVelocity
                              << "\n--- events\n" << events;
    }
}

}}  // namespace ::ORVEX_FILE_ID
