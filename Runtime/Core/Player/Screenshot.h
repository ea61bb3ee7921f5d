// Screenshots that scripts request: recorded now, captured from the device at the end of the
// frame (at the screen's size or a multiple of it) and written as PNG by a background thread.
#pragma once
#include <cstdint>
#include <string>

constexpr int kMaximumScreenshotSuperSize = 16;

// The file goes into the documents folder; a new request replaces a pending one. An absolute
// name or one with a ".." component is refused with a logged error.
void CaptureScreenshot(const std::string& fileName, int superSize);
bool IsScreenshotRequested();
// Performs and clears a pending request (main thread, graphics context current).
void UpdateCaptureScreenshot();
void WaitForScreenshotWriter();

// Bytes of an RGBA32 capture of `superSize` times the screen size (computed in 64 bits).
uint64_t ScreenshotByteCount(int width, int height, int superSize);
