// Presented frames saved as PNG: read back from a framebuffer, rows flipped to top-down.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Reads the framebuffer's RGBA pixels, bottom row first; false (logged) for a bad size.
bool ReadFramebufferPixels(uint32_t framebuffer, int width, int height, std::vector<uint8_t>& pixels);
// Reads the framebuffer's RGBA pixels and writes them to `path`; false (logged) on failure.
bool CaptureFramebufferToPNG(uint32_t framebuffer, int width, int height, const std::string& path);

// Which ticks' presents are saved, and where: "<folder>/frame-<tick>.png".
struct PresentCaptureSettings {
    std::string folder;
    std::set<int64_t> ticks;
};
// Setting them starts a new record of which ticks were saved and reported.
void SetPresentCapture(const PresentCaptureSettings& settings);
const PresentCaptureSettings& GetPresentCapture();
// The file for a tick when its present is to be saved, else empty.
std::string PresentCapturePath(int64_t tick);
// Records that the tick's frame was saved.
void NotePresentCaptured(int64_t tick);
// Records that the tick's frame was drawn but could not be read back or written (already logged).
void NotePresentCaptureFailed(int64_t tick);
class HeadlessDevice;
// Records whether the device's tick just run fell between two frames of its display link.
void NoteDisplayLinkTick(const HeadlessDevice& device);
// Logs, once each, the capture ticks before `nextTick` whose frame was never saved (its frame could
// not be saved, or nothing was drawn on them: no frame was due by the frame interval, or the app was
// inactive or in the background); once the run has ended, also those it never reached.
void ReportUndrawnCaptures(int64_t nextTick, bool runEnded);

// Parses "T1,T2,..." (non-negative tick numbers); false (logged) on anything else.
bool ParseCaptureTicks(const std::string& text, std::set<int64_t>& ticks);
