#include "Classes/PlayerCommandLine.h"

#include <charconv>
#include <cstring>

#include "Classes/Orvex/FrameCapture.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceTextLines.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

bool Fail(const std::string& what) {
    ErrorString(FormatString("orvex-player: %s", what.c_str()));
    return false;
}

constexpr char kWavAudio[] = "wav:";

// Options whose value is a path; the other options that take a value.
constexpr const char* kPathOptions[] = {"--data", "--home", "--device", "--events", "--out", "--log"};
constexpr const char* kOtherValueOptions[] = {"--gles", "--ticks", "--seed", "--capture", "--audio", "--start-time"};

template <size_t N>
bool Lists(const char* const (&names)[N], const std::string& name) {
    for (const char* option : names)
        if (name == option) return true;
    return false;
}

bool TakesValue(const std::string& name) { return Lists(kPathOptions, name) || Lists(kOtherValueOptions, name); }

// The seed is a 64-bit word: every value from 0 to 2^64-1 is one, and no sign is read.
bool ReadSeed(const std::string& word, uint64_t& seed) {
    const char* end = word.data() + word.size();
    const std::from_chars_result read = std::from_chars(word.data(), end, seed);
    return !word.empty() && read.ec == std::errc() && read.ptr == end;
}

bool ValidAudio(const std::string& audio) {
    return audio == "none" || audio == "sdl" || (StringStartsWith(audio, kWavAudio) && audio.size() > std::strlen(kWavAudio));
}

// Paths are taken from the folder the player is run in: the engine later resolves relative paths
// against the data folder instead. `name` is one of kPathOptions or kOtherValueOptions.
bool ApplyOption(const std::string& name, const std::string& value, PlayerOptions& o) {
    int64_t number = 0;
    // An empty path (an unset variable in a script) would read as the option not given, and the
    // run go on with the default folder or none.
    if (value.empty() && Lists(kPathOptions, name)) return Fail(FormatString("'%s' needs a value", name.c_str()));
    if (name == "--data") o.dataFolder = CommandLineAbsolutePath(value);
    else if (name == "--home") o.homeFolder = CommandLineAbsolutePath(value);
    else if (name == "--device") o.deviceFile = CommandLineAbsolutePath(value);
    else if (name == "--events") o.eventsFile = CommandLineAbsolutePath(value);
    else if (name == "--out") o.outFolder = CommandLineAbsolutePath(value);
    else if (name == "--log") o.logFile = CommandLineAbsolutePath(value);
    else if (name == "--gles") {
        if (value != "2" && value != "3") return Fail("--gles takes 2 or 3");
        o.glesLevel = value[0] - '0';
    } else if (name == "--ticks") {
        if (!ReadDeviceInt(value, number) || number < 0) return Fail("--ticks takes a tick count");
        o.ticks = number;
    } else if (name == "--seed") {
        if (!ReadSeed(value, o.seed)) return Fail("--seed takes a whole number from 0 to 18446744073709551615");
    } else if (name == "--capture") {
        if (!ParseCaptureTicks(value, o.captureTicks)) return false;
    } else if (name == "--audio") {
        if (!ValidAudio(value)) return Fail("--audio takes none, wav:FILE or sdl");
        o.audio = StringStartsWith(value, kWavAudio)
                      ? kWavAudio + CommandLineAbsolutePath(value.substr(std::strlen(kWavAudio)))
                      : value;
    } else {  // --start-time
        if (!ParseISO8601(value, o.startTime)) return false;
        o.startTimeGiven = true;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool ParsePlayerCommandLine(int argc, const char* const* argv, PlayerOptions& options) {
    using namespace ORVEX_FILE_ID;
    PlayerOptions parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i] ? argv[i] : "";
        if (name == "--window" || name == "--open-links") {
            (name == "--window" ? parsed.window : parsed.openLinks) = true;
            continue;
        }
        // An unknown name is named as such even when nothing follows it (`--help`).
        if (!TakesValue(name)) return Fail(FormatString("unknown option '%s'", name.c_str()));
        if (i + 1 >= argc || !argv[i + 1]) return Fail(FormatString("'%s' needs a value", name.c_str()));
        if (!ApplyOption(name, argv[++i], parsed)) return false;
    }
    if (!parsed.captureTicks.empty() && parsed.outFolder.empty()) return Fail("--capture needs --out DIR");
    options = parsed;
    return true;
}

bool PlaysOnVirtualClock(const PlayerOptions& options) { return !options.window || !options.eventsFile.empty(); }
