// The screen's dots per inch, the rendering size the player settings choose, and the
// application's standard folders. Cached values are computed on first use. Main thread only.
#pragma once
#include <cstdint>
#include <string>

// Forgets the cached dots per inch and bundle path (start-up and tests).
void ResetSystemSettings();

float ScreenDpi();
// 130 for an "iPad" model (167 for generation 15), else 160; times the screen scale.
float ScreenDpiFor(const std::string& model, int32_t generation, float screenScale);

// The player's target-resolution setting applied to the main display's size in pixels.
void TargetRenderingSize(int& width, int& height);
void TargetRenderingSizeFor(int setting, int32_t generation, float screenWidth, float screenHeight, int& width,
                            int& height);

std::string DocumentsFolder();
std::string LibraryFolder();
std::string CachesFolder();
std::string BundlePath();
