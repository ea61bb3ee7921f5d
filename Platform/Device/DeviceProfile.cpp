/*
 * Turns the text of a device file into a DeviceProfile. SplitDeviceTextLines cuts the text into
 * lines of words, ApplyLine picks the reader by the first word, and the readers check ranges and
 * store the values. The first bad line logs its number and ends the parse. The work is done on a
 * copy, so the readers may leave it half filled when they fail.
 */
#include "Platform/Device/DeviceProfile.h"

#include <set>
#include <vector>

#include "Platform/Device/DeviceTextLines.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kFileKind = "device file";
constexpr int64_t kMaxScreenSide = 16384;
constexpr int64_t kMaxGeneration = 1000;

// Logs the error under the line's key, not the word that failed, so a bad height in a screen line
// is reported as 'screen'. `out` is written only on success.
bool ReadRange(const DeviceTextLine& line, const std::string& word, int64_t low, int64_t high, int& out) {
    int64_t value = 0;
    if (!ReadDeviceInt(word, value) || value < low || value > high)
        return DeviceTextLineError(kFileKind, line.number,
            FormatString("'%s' needs a whole number from %li to %li", line.words[0].c_str(), (long)low, (long)high));
    // The callers' upper limits are at most 16384, so the narrowing loses nothing.
    out = static_cast<int>(value);
    return true;
}

bool ReadScreen(const DeviceTextLine& line, DeviceProfile& profile) {
    const std::string& word = line.words[1];
    // For 640x960 the 'x' is at 3, giving "640" and "960". A second 'x', as in 640x960x2, leaves
    // "960x2", which is no whole number and is refused; so is an empty side, as in x960.
    const size_t x = word.find('x');
    if (x == std::string::npos)
        return DeviceTextLineError(kFileKind, line.number, "'screen' needs WIDTHxHEIGHT");
    return ReadRange(line, word.substr(0, x), 1, kMaxScreenSide, profile.screenWidth) &&
           ReadRange(line, word.substr(x + 1), 1, kMaxScreenSide, profile.screenHeight);
}

// camera back|front WIDTHxHEIGHT NAME...: the name may have blanks of its own.
bool ReadCamera(const DeviceTextLine& line, DeviceProfile& profile) {
    const std::vector<std::string>& words = line.words;
    // Four words are the least: the key, the side, the size and one word of name.
    if (words.size() < 4 || (words[1] != "back" && words[1] != "front"))
        return DeviceTextLineError(kFileKind, line.number, "'camera' needs back or front, WIDTHxHEIGHT and a name");
    DeviceCamera camera;
    camera.frontFacing = words[1] == "front";
    const size_t x = words[2].find('x');
    if (x == std::string::npos)
        return DeviceTextLineError(kFileKind, line.number, "'camera' needs WIDTHxHEIGHT");
    if (!ReadRange(line, words[2].substr(0, x), 1, kMaxScreenSide, camera.maxWidth) ||
        !ReadRange(line, words[2].substr(x + 1), 1, kMaxScreenSide, camera.maxHeight))
        return false;
    camera.name = words[3];
    // The name was split at its blanks and is joined again with single spaces, so a run of blanks
    // inside it becomes one.
    for (size_t i = 4; i < words.size(); ++i) camera.name += " " + words[i];
    profile.cameras.push_back(camera);
    return true;
}

bool ApplyLine(const DeviceTextLine& line, DeviceProfile& profile) {
    const std::string& key = line.words[0];
    // Handled before the count below, since a camera line has four words or more.
    if (key == "camera") return ReadCamera(line, profile);
    // Plain values are a single word: `model iPhone 4` has three words in all and is refused.
    if (line.words.size() != 2)
        return DeviceTextLineError(kFileKind, line.number, FormatString("'%s' needs exactly one value", key.c_str()));
    const std::string& value = line.words[1];
    if (key == "model") { profile.model = value; return true; }
    if (key == "os") { profile.osVersion = value; return true; }
    if (key == "identifier") { profile.identifier = value; return true; }
    if (key == "language") { profile.language = value; return true; }
    if (key == "generation") return ReadRange(line, value, 0, kMaxGeneration, profile.generation);
    if (key == "statusbar") return ReadRange(line, value, 0, kMaxScreenSide, profile.statusBarHeight);
    if (key == "screen") return ReadScreen(line, profile);
    if (key == "npot") {
        if (value != "yes" && value != "no")
            return DeviceTextLineError(kFileKind, line.number, "'npot' needs yes or no");
        profile.anySizeTextures = value == "yes";
        return true;
    }
    if (key == "scale") {
        float scale = 0.0f;
        // ReadDeviceFloat has already refused NaN, which would pass both comparisons here.
        if (!ReadDeviceFloat(value, scale) || scale < 0.5f || scale > 4.0f)
            return DeviceTextLineError(kFileKind, line.number, "'scale' needs a number from 0.5 to 4");
        profile.scale = scale;
        return true;
    }
    return DeviceTextLineError(kFileKind, line.number, FormatString("unknown key '%s'", key.c_str()));
}

}}  // namespace ::ORVEX_FILE_ID

bool ParseDeviceProfile(const std::string& text, DeviceProfile& profile) {
    using namespace ORVEX_FILE_ID;
    std::vector<DeviceTextLine> lines;
    if (!SplitDeviceTextLines(text, kFileKind, lines)) return false;
    // Starting from the caller's profile keeps the values of keys not given; camera lines add to
    // the cameras already in it.
    DeviceProfile parsed = profile;
    std::set<std::string> seen;
    for (const DeviceTextLine& line : lines) {
        // A repeated key is refused even when it gives the same value, as with two lines of `scale
        // 2`.
        if (line.words[0] != "camera" && !seen.insert(line.words[0]).second)
            return DeviceTextLineError(kFileKind, line.number, FormatString("'%s' given twice", line.words[0].c_str()));
        if (!ApplyLine(line, parsed)) return false;
    }
    // Reached only when every line was accepted, so the caller never sees part of a file.
    profile = parsed;
    return true;
}

bool LoadDeviceProfile(const std::string& path, DeviceProfile& profile) {
    std::string text;
    if (!ReadStringFromFile(text, path)) {
        ErrorString(FormatString("Could not read the device file '%s'", path.c_str()));
        return false;
    }
    return ParseDeviceProfile(text, profile);
}
