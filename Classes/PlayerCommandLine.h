// The player's command line:
//   orvex-player [--data DIR] [--home DIR] [--window [--open-links]] [--gles 2|3] [--device FILE] [--events FILE]
//                [--ticks N] [--capture T1,T2,... --out DIR] [--audio none|wav:FILE|sdl]
//                [--start-time ISO-8601] [--seed N] [--log FILE]
#pragma once
#include <cstdint>
#include <set>
#include <string>

struct PlayerOptions {
    std::string dataFolder;  // empty: the built sample data folder
    std::string homeFolder;
    bool window = false;
    bool openLinks = false;  // the window hands http and https links to the desktop's handler
    int glesLevel = 3;       // the highest level the device layer offers
    std::string deviceFile;
    std::string eventsFile;
    int64_t ticks = -1;      // -1: run until quit
    std::set<int64_t> captureTicks;
    std::string outFolder;
    std::string audio = "none";
    bool startTimeGiven = false;
    int64_t startTime = 0;   // seconds since 1970
    uint64_t seed = 0;
    std::string logFile;
};

// False, with a logged error naming the option, on an unknown option, a missing or bad
// value, or --capture without --out. Every path (wav:FILE's too) comes out absolute, taken from
// the working folder.
bool ParsePlayerCommandLine(int argc, const char* const* argv, PlayerOptions& options);

// Game time is the virtual clock, one display refresh per tick, headless and wherever an event
// file plays, since its events are placed on ticks: a late window then runs slower, never
// differently. Only a window without one runs on the machine's clock.
bool PlaysOnVirtualClock(const PlayerOptions& options);
