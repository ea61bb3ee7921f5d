/*
 * Reads a framebuffer back, saves it as an opaque PNG, and keeps account of which requested ticks
 * got their picture. One settings object and one record, both function statics, serve all the
 * per-tick functions, and replacing the settings clears the record. For a tick, the path is asked
 * for first, then success or failure is noted after the write, and the display link note follows
 * once the tick has run. The report reads those notes, so it has to come after them for the ticks
 * it covers.
 */
#include "Classes/Orvex/FrameCapture.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "Platform/Device/DeviceTextLines.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxCaptureSide = 16384;

PresentCaptureSettings& Settings() {
    static PresentCaptureSettings settings;
    return settings;
}

// The capture ticks whose frame was saved, those whose drawn frame could not be, those between two
// frames of the display link (with its interval), and the first tick not yet checked for a missing one.
struct CaptureRecord {
    std::set<int64_t> saved;
    std::set<int64_t> failed;
    std::map<int64_t, int> betweenFrames;
    int64_t checkedUntil = 0;
};

CaptureRecord& Record() {
    static CaptureRecord record;
    return record;
}

}}  // namespace ::ORVEX_FILE_ID

bool ReadFramebufferPixels(uint32_t framebuffer, int width, int height, std::vector<uint8_t>& pixels) {
    using namespace ORVEX_FILE_ID;
    // The upper limit also bounds the memory: at 16384x16384 the buffer takes 2^30 bytes. A
    // rejected size leaves `pixels` and the GL state untouched.
    if (width <= 0 || height <= 0 || width > kMaxCaptureSide || height > kMaxCaptureSide) {
        ErrorString(FormatString("Cannot capture a %ix%i frame", width, height));
        return false;
    }
    pixels.resize(static_cast<size_t>(width) * 4 * static_cast<size_t>(height));
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Rows are packed without padding, to match the size just allocated. With an alignment of 8, a
    // frame 3 pixels wide would take 16 bytes a row instead of 12 and run past the buffer. This
    // setting and the framebuffer binding both stay in force after the call.
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return true;
}

bool CaptureFramebufferToPNG(uint32_t framebuffer, int width, int height, const std::string& path) {
    std::vector<uint8_t> pixels;
    if (!ReadFramebufferPixels(framebuffer, width, height, pixels)) return false;
    // The screen shows no transparency: the frame is saved as it is seen.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    // Bytes and PNG components are the same count here, 8 bits each. The size limit keeps the
    // stride at 65536 or less, so it can be negated as a 32-bit value; the buffer pointer still
    // names the first byte.
    const size_t stride = static_cast<size_t>(width) * 4;
    png_image image;
    // libpng's simplified API requires a zeroed structure with the version set before any other
    // use.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride writes GL's bottom-up rows top-down.
    const int written = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), -static_cast<png_int_32>(stride), nullptr);
    if (!written) {
        ErrorString(FormatString("Could not write the frame '%s': %s", path.c_str(), image.message));
        png_image_free(&image);
        return false;
    }
    return true;
}

void SetPresentCapture(const PresentCaptureSettings& settings) {
    ORVEX_FILE_ID::Settings() = settings;
    // Clears `checkedUntil` too, so the new ticks are examined from 0 again.
    ORVEX_FILE_ID::Record() = ORVEX_FILE_ID::CaptureRecord();
}
const PresentCaptureSettings& GetPresentCapture() { return ORVEX_FILE_ID::Settings(); }

std::string PresentCapturePath(int64_t tick) {
    const PresentCaptureSettings& settings = ORVEX_FILE_ID::Settings();
    if (settings.folder.empty() || settings.ticks.count(tick) == 0) return std::string();
    return FormatString("%s/frame-%li.png", settings.folder.c_str(), (long)tick);
}

void NotePresentCaptured(int64_t tick) { ORVEX_FILE_ID::Record().saved.insert(tick); }

void NotePresentCaptureFailed(int64_t tick) { ORVEX_FILE_ID::Record().failed.insert(tick); }

void NoteDisplayLinkTick(const HeadlessDevice& device) {
    // The count has already moved past the tick that ran. With a count of 8 and a frame interval
    // of 2, tick 7 is noted because 7 % 2 is 1; tick 6 would not be.
    const int64_t tick = device.TickCount() - 1;
    const DisplayLink& link = device.GetDisplayLink();
    if (ORVEX_FILE_ID::Settings().ticks.count(tick) != 0 && link.active && tick % link.frameInterval != 0)
        ORVEX_FILE_ID::Record().betweenFrames[tick] = link.frameInterval;
}

void ReportUndrawnCaptures(int64_t nextTick, bool runEnded) {
    using namespace ORVEX_FILE_ID;
    const PresentCaptureSettings& settings = Settings();
    CaptureRecord& record = Record();
    if (settings.folder.empty()) return;
    // With ticks 5, 10 and 20, a call for `nextTick` 10 during the run examines only 5. A final
    // call with the same `nextTick` examines 10 and 20, and any later call finds nothing left.
    // `nextTick` must not go backwards, or ticks would be logged twice.
    const int64_t until = runEnded ? INT64_MAX : nextTick;
    for (auto tick = settings.ticks.lower_bound(record.checkedUntil); tick != settings.ticks.end() && *tick < until; ++tick) {
        if (record.saved.count(*tick) != 0) continue;
        const auto between = record.betweenFrames.find(*tick);
        // A failed save is tested first because such a tick did draw; the other reasons apply only
        // to ticks with no frame.
        if (record.failed.count(*tick) != 0)
            LogString(FormatString("Capture: the frame drawn on tick %li could not be saved: no frame-%li.png", (long)*tick, (long)*tick));
        else if (*tick < nextTick && between != record.betweenFrames.end())
            LogString(FormatString("Capture: no frame was due on tick %li (the display link fires every %i ticks): no frame-%li.png",
                                   (long)*tick, between->second, (long)*tick));
        else if (*tick < nextTick)
            LogString(FormatString("Capture: nothing was drawn on tick %li (the app was inactive or in the background): no frame-%li.png",
                                   (long)*tick, (long)*tick));
        else if (*tick == nextTick)
            // The run stopped where this tick was to begin: "ended on tick N, before tick N" would read as a contradiction.
            LogString(FormatString("Capture: the run ended before tick %li: no frame-%li.png", (long)*tick, (long)*tick));
        else
            LogString(FormatString("Capture: the run ended on tick %li, before tick %li: no frame-%li.png", (long)nextTick, (long)*tick,
                                   (long)*tick));
    }
    record.checkedUntil = until;
}

bool ParseCaptureTicks(const std::string& text, std::set<int64_t>& ticks) {
    // Ticks collect in a local set, so a bad word leaves the caller's set as it was. "1,10,10"
    // gives the two ticks 1 and 10.
    std::set<int64_t> parsed;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int64_t tick = 0;
        if (!ReadDeviceInt(word, tick) || tick < 0) {
            ErrorString(FormatString("'%s' is not a list of tick numbers such as 1,10,20", text.c_str()));
            return false;
        }
        parsed.insert(tick);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    ticks = std::move(parsed);
    return true;
}
