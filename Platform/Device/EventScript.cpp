/*
 * Turns an event file into a list of DeviceEvent records and hands them out as the run's ticks
 * advance. ParseEventScript splits the text into words, checks the tick of each line and passes
 * the line to ParseArguments, which handles the input kinds itself and leaves the rest to
 * ParseSystemEvent. Each parser checks the word count before indexing words, and reports a bad
 * line through a helper that returns false, which ends the whole parse. EventScript then walks the
 * accepted list once with a cursor, relying on its tick order.
 */
#include "Platform/Device/EventScript.h"

#include <cmath>

#include "Platform/Device/DeviceTextLines.h"
#include "Platform/Device/DeviceURL.h"
#include "Platform/Device/DeviceValues.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kFileKind = "event file";
constexpr int64_t kMaxFinger = 1 << 20;
// Far past any screen, yet small enough that scaling to pixels and taking deltas stay numbers.
constexpr float kMaxTouchPoint = 1.0e6f;
// One row of the input manager's joystick table per controller (rows 1 to 11).
constexpr int64_t kMaxController = 10;

// These tables turn a word into its position, which is stored as the event's action or index. Each
// must keep the order of its enum in the header: "ended" is at position 3, which is
// kDeviceTouchEnded. A name inserted in the middle would shift the meaning of those after it.
const char* const kTouchPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
const char* const kKeyActions[] = {"down", "up"};
const char* const kKeyboardActions[] = {"done", "cancel", "return"};
const char* const kPushActions[] = {"token", "error"};
const char* const kNotificationActions[] = {"local", "remote"};
const char* const kWebActions[] = {"finish", "fail", "link"};
const char* const kAdTargets[] = {"banner", "interstitial"};
const char* const kAdActions[] = {"load", "fail", "click", "close", "unload"};
const char* const kLifeCycles[] = {"launch", "active", "inactive", "background", "foreground", "memorywarning", "terminate"};

// The match is exact and case-sensitive. When no name matches, out keeps its earlier value.
template <size_t N>
bool FindName(const char* const (&names)[N], const std::string& word, int& out) {
    for (size_t i = 0; i < N; ++i) {
        if (word == names[i]) { out = static_cast<int>(i); return true; }
    }
    return false;
}

// Returns false, so a parser can log and refuse in one return statement or after "||".
bool Fail(const DeviceTextLine& line, const char* what) { return DeviceTextLineError(kFileKind, line.number, what); }

// The count covers the whole line, tick and kind included: "<tick> rotate <1-4>" needs 3.
bool NeedCount(const DeviceTextLine& line, size_t count, const char* usage) {
    if (line.words.size() == count) return true;
    return DeviceTextLineError(kFileKind, line.number, FormatString("expected '%s'", usage));
}

// The caller must have checked that the line has first + count words, and count may be at most 4,
// the size of the event's values array.
bool ReadFloats(const DeviceTextLine& line, size_t first, size_t count, DeviceEvent& event) {
    for (size_t i = 0; i < count; ++i) {
        if (!ReadDeviceFloat(line.words[first + i], event.values[i])) return Fail(line, "bad number");
    }
    return true;
}

// Both ends of the range 0 to high are accepted. The check is made on the 64-bit value, before
// narrowing, so a huge number can't wrap into a valid index.
bool ReadIndex(const DeviceTextLine& line, const std::string& word, int64_t high, int& out) {
    int64_t value = 0;
    if (!ReadDeviceInt(word, value) || value < 0 || value > high) return Fail(line, "bad index");
    out = static_cast<int>(value);
    return true;
}

// The words from `first` on, joined by single spaces.
std::string RestOfLine(const DeviceTextLine& line, size_t first) {
    // The original spacing is gone once the line is split: several blanks between two words come
    // back as one. With no words from first on, the result is empty.
    std::string text;
    for (size_t i = first; i < line.words.size(); ++i) {
        if (i > first) text += ' ';
        text += line.words[i];
    }
    return text;
}

bool ParsePush(const DeviceTextLine& line, DeviceEvent& event) {
    event.kind = DeviceEventKind::kPush;
    const std::vector<std::string>& w = line.words;
    // The size test must come first, as FindName reads the third word; the other parsers here keep
    // the same order.
    if (w.size() < 3 || !FindName(kPushActions, w[2], event.action)) return Fail(line, "expected '<tick> push token <hex>' or '<tick> push error [description...]'");
    event.text = RestOfLine(line, 3);
    // Decoded only to check the digits. The event carries the hexadecimal text, so whoever takes
    // it must decode it again.
    std::vector<uint8_t> token;
    if (event.action == kDevicePushToken && (w.size() != 4 || !ParseDeviceHexBytes(event.text, token) || token.empty()))
        return Fail(line, "a push token is an even number of hexadecimal digits");
    return true;
}

bool ParseNotification(const DeviceTextLine& line, DeviceEvent& event) {
    event.kind = DeviceEventKind::kNotification;
    const std::vector<std::string>& w = line.words;
    if (w.size() < 3 || !FindName(kNotificationActions, w[2], event.action))
        return Fail(line, "expected '<tick> notification local <body...>' or '<tick> notification remote <key=value...>'");
    // A local body is free text and may be empty, so it needs no further check.
    if (event.action == kDeviceLocalNotification) {
        event.text = RestOfLine(line, 3);
        return true;
    }
    // At least three words are present here, so the range is valid, and with exactly three it is
    // empty, which parses as an empty payload.
    event.words.assign(w.begin() + 3, w.end());
    // A trial parse, thrown away afterwards: it makes a malformed payload fail with its line
    // number while the file is read, and the event keeps the plain words.
    DevicePropertyList payload;
    return ParseDevicePayloadWords(event.words, payload) ||
           Fail(line, FormatString("payload words are 'key=value', keys dotted for nesting at most %i deep", kMaxDevicePayloadDepth).c_str());
}

bool ParseWeb(const DeviceTextLine& line, DeviceEvent& event) {
    event.kind = DeviceEventKind::kWeb;
    const std::vector<std::string>& w = line.words;
    if (w.size() < 3 || !FindName(kWebActions, w[2], event.action))
        return Fail(line, "expected '<tick> web finish', '<tick> web fail [description...]' or '<tick> web link <url>'");
    event.text = RestOfLine(line, 3);
    if (event.action == kDeviceWebFinish && w.size() != 3) return Fail(line, "expected '<tick> web finish'");
    DeviceURL url;
    // The link must be a single word that parses as a URL. ParseDeviceURL is also what a web
    // view's load applies, so an accepted link won't fail there as a bad URL.
    if (event.action == kDeviceWebLink && (w.size() != 4 || !ParseDeviceURL(event.text, url))) return Fail(line, "expected '<tick> web link <url>'");
    return true;
}

bool ParseAd(const DeviceTextLine& line, DeviceEvent& event) {
    event.kind = DeviceEventKind::kAd;
    const std::vector<std::string>& w = line.words;
    constexpr const char* kUsage = "expected '<tick> ad banner|interstitial load|fail [description...]|click [leave]|close|unload'";
    if (w.size() < 4 || !FindName(kAdTargets, w[2], event.index) || !FindName(kAdActions, w[3], event.action)) return Fail(line, kUsage);
    event.text = RestOfLine(line, 4);
    // The fifth word is accepted only for a banner click: "5 ad banner click leave" passes, while
    // "5 ad interstitial click leave" is refused below. As the text is everything after the
    // action, "leave now" does not match either.
    const bool leaves = event.action == kDeviceAdClick && event.index == kDeviceAdBanner && event.text == "leave";
    // Only a failure takes free text, its description; the other actions must end at the fourth
    // word unless the banner click leaves.
    if (event.action != kDeviceAdFail && w.size() != 4 && !leaves) return Fail(line, kUsage);
    if ((event.action == kDeviceAdClose || event.action == kDeviceAdUnload) && event.index != kDeviceAdInterstitial)
        return Fail(line, "only an interstitial is closed or unloaded");
    return true;
}

// The last stop for a kind, so an unknown one is reported here. A new kind must be tested before
// the final error.
bool ParseSystemEvent(const DeviceTextLine& line, DeviceEvent& event) {
    const std::string& kind = line.words[1];
    if (kind == "push") return ParsePush(line, event);
    if (kind == "notification") return ParseNotification(line, event);
    if (kind == "web") return ParseWeb(line, event);
    if (kind == "ad") return ParseAd(line, event);
    return DeviceTextLineError(kFileKind, line.number, FormatString("unknown event kind '%s'", kind.c_str()));
}

// The line must have at least two words, which ParseEventScript checks. The event arrives with its
// tick set; on failure it may be half filled, and the caller discards it.
bool ParseArguments(const DeviceTextLine& line, DeviceEvent& event) {
    const std::string& kind = line.words[1];
    const std::vector<std::string>& w = line.words;
    if (kind == "touch") {
        event.kind = DeviceEventKind::kTouch;
        if (!NeedCount(line, 6, "<tick> touch <phase> <finger> <x> <y>")) return false;
        if (!FindName(kTouchPhases, w[2], event.action)) return Fail(line, "unknown touch phase");
        // The finger goes to index, and words 4 and 5, the coordinates, go to values[0] and
        // values[1].
        if (!ReadIndex(line, w[3], kMaxFinger, event.index) || !ReadFloats(line, 4, 2, event)) return false;
        if (std::fabs(event.values[0]) > kMaxTouchPoint || std::fabs(event.values[1]) > kMaxTouchPoint)
            return Fail(line, "a touch lies within 1000000 points of the view");
        return true;
    }
    if (kind == "key") {
        event.kind = DeviceEventKind::kKey;
        // Key names may have blanks of their own ("left shift", "joystick 1 button 3").
        if (w.size() < 4) return Fail(line, "expected '<tick> key down|up <name>'");
        if (!FindName(kKeyActions, w[2], event.action)) return Fail(line, "key action must be down or up");
        event.text = RestOfLine(line, 3);
        return true;
    }
    if (kind == "accel") {
        event.kind = DeviceEventKind::kAccelerometer;
        return NeedCount(line, 5, "<tick> accel <x> <y> <z>") && ReadFloats(line, 2, 3, event);
    }
    if (kind == "controller") {
        event.kind = DeviceEventKind::kController;
        if (!NeedCount(line, 8, "<tick> controller <index> <buttons> <lx> <ly> <rx> <ry>")) return false;
        int64_t buttons = 0;
        // Read as 64 bits so that a mask using all 32 bits, up to 4294967295, passes the range
        // check before it is narrowed to unsigned.
        if (!ReadDeviceInt(w[3], buttons) || buttons < 0 || buttons > 0xFFFFFFFFll) return Fail(line, "bad button mask");
        event.buttons = static_cast<uint32_t>(buttons);
        // The four stick axes are words 4 to 7 and fill values in file order: lx, ly, rx, ry.
        return ReadIndex(line, w[2], kMaxController, event.index) && ReadFloats(line, 4, 4, event);
    }
    if (kind == "text") {
        event.kind = DeviceEventKind::kText;
        if (w.size() < 3) return Fail(line, "expected '<tick> text <words...>'");
        event.text = RestOfLine(line, 2);
        return true;
    }
    if (kind == "keyboard") {
        event.kind = DeviceEventKind::kKeyboard;
        if (!NeedCount(line, 3, "<tick> keyboard done|cancel|return")) return false;
        return FindName(kKeyboardActions, w[2], event.action) || Fail(line, "keyboard key must be done, cancel or return");
    }
    if (kind == "life") {
        event.kind = DeviceEventKind::kLifeCycle;
        // A launch may come with the URL it was launched with.
        if (w.size() == 4 && w[2] == "launch") {
            DeviceURL url;
            if (!ParseDeviceURL(w[3], url)) return Fail(line, "bad launch URL");
            event.text = w[3];
        } else if (!NeedCount(line, 3, "<tick> life <event>")) {
            return false;
        }
        return FindName(kLifeCycles, w[2], event.action) || Fail(line, "unknown life-cycle event");
    }
    if (kind == "rotate") {
        event.kind = DeviceEventKind::kRotation;
        if (!NeedCount(line, 3, "<tick> rotate <1-4>")) return false;
        int64_t orientation = 0;
        if (!ReadDeviceInt(w[2], orientation) || orientation < 1 || orientation > 4) return Fail(line, "orientation must be 1 to 4");
        // The orientation number itself is stored, from 1 to 4, unlike the actions found by name,
        // which count from 0.
        event.action = static_cast<int>(orientation);
        return true;
    }
    if (kind == "gl") {
        event.kind = DeviceEventKind::kContextLoss;
        return NeedCount(line, 3, "<tick> gl lose") && (w[2] == "lose" || Fail(line, "expected '<tick> gl lose'"));
    }
    if (kind == "url") {
        event.kind = DeviceEventKind::kOpenURL;
        if (!NeedCount(line, 3, "<tick> url <url>")) return false;
        event.text = w[2];
        return true;
    }
    return ParseSystemEvent(line, event);
}

}}  // namespace ::ORVEX_FILE_ID

bool ParseEventScript(const std::string& text, std::vector<DeviceEvent>& events) {
    using namespace ORVEX_FILE_ID;
    events.clear();
    std::vector<DeviceTextLine> lines;
    if (!SplitDeviceTextLines(text, kFileKind, lines)) return false;
    // Events gather in a local list and are moved out only after the last line passes, so a bad
    // line can't leave the caller with part of a script.
    std::vector<DeviceEvent> parsed;
    parsed.reserve(lines.size());
    int64_t lastTick = 0;
    for (const DeviceTextLine& line : lines) {
        DeviceEvent event;
        if (line.words.size() < 2) return Fail(line, "expected '<tick> <kind> <args...>'");
        if (!ReadDeviceInt(line.words[0], event.tick) || event.tick < 0) return Fail(line, "bad tick");
        // Equal ticks are allowed and keep their file order: 10, 10, 12 passes, while 10, 9 is
        // refused. TakeUntil depends on this, because it stops at the first later tick.
        if (event.tick < lastTick) return Fail(line, "tick goes backwards");
        lastTick = event.tick;
        if (!ParseArguments(line, event)) return false;
        parsed.push_back(std::move(event));
    }
    events = std::move(parsed);
    return true;
}

bool LoadEventScript(const std::string& path, std::vector<DeviceEvent>& events) {
    std::string text;
    if (!ReadStringFromFile(text, path)) {
        ErrorString(FormatString("Could not read the event file '%s'", path.c_str()));
        return false;
    }
    return ParseEventScript(text, events);
}

// Copies events from the cursor on and moves it past them. With ticks 0, 5, 5, 9, a first call
// with 5 returns three events and a second returns none. A call that skips ticks, say straight to
// 20, returns all that were due in between, and a smaller tick than before never brings events
// back.
std::vector<DeviceEvent> EventScript::TakeUntil(int64_t tick) {
    std::vector<DeviceEvent> taken;
    while (m_Next < m_Events.size() && m_Events[m_Next].tick <= tick) taken.push_back(m_Events[m_Next++]);
    return taken;
}
