/*
 * Keeps one static screen state and offers it to the engine through ScreenManagerIPhone and to the
 * shell through free functions. A resolution or orientation request changes just the requested
 * fields of that state. The view's layout brings in the system size through ShellUpdateScreenSize,
 * which works out the current size and orientation. Once a surface is built, ShellSetRenderingSize
 * replaces the current size with the real one. Both pass the current size to the touch table.
 */
#include "Classes/UI/ScreenManagerIPhone.h"

#include <utility>

#include "Classes/PlatformQueries.h"
#include "Classes/SystemSettings.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/ViewController.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

bool IsPortrait(int o) { return o == 1 || o == 2; }
bool IsLandscape(int o) { return o == 3 || o == 4; }

bool HasRequest(const ShellScreenState& s) { return s.requestedWidth > 0 && s.requestedHeight > 0; }

// Portrait wants the width not above the height, landscape the opposite.
void FitRequestTo(ShellScreenState& s, int orientation) {
    if (!HasRequest(s)) return;
    // A request of 640 by 960 becomes 960 by 640 for orientation 3. Equal sides are left alone,
    // and so is every request under auto-rotation, which is neither portrait nor landscape.
    const bool swap = (IsPortrait(orientation) && s.requestedWidth > s.requestedHeight) ||
                      (IsLandscape(orientation) && s.requestedWidth < s.requestedHeight);
    if (swap) std::swap(s.requestedWidth, s.requestedHeight);
}

}}  // namespace ::ORVEX_FILE_ID

ShellScreenState& GetShellScreenState() {
    static ShellScreenState state;
    return state;
}

void ScreenManagerIPhone::RequestResolution(int width, int height, bool fullScreen, int refreshRate) {
    using namespace ORVEX_FILE_ID;
    ScreenManager::RequestResolution(width, height, fullScreen, refreshRate);
    ShellScreenState& s = GetShellScreenState();
    s.requestedWidth = width;
    s.requestedHeight = height;
    // The values are stored before this return, so a size of 0 or less clears an earlier request.
    if (width <= 0 || height <= 0) return;
    // Auto-rotation names no shape, so the current orientation decides. Asking for 1280 by 720
    // while the current orientation is 1 stores 720 by 1280.
    const int o = s.requestedOrientation == kAutoRotation ? s.currentOrientation : s.requestedOrientation;
    if ((IsPortrait(o) && height < width) || (IsLandscape(o) && width < height)) std::swap(s.requestedWidth, s.requestedHeight);
}

ScreenResolution ScreenManagerIPhone::GetCurrentResolution() const { return {GetWidth(), GetHeight(), 60}; }

int ScreenManagerIPhone::GetSleepTimeout() const { return GetScreenCanDarken() ? 15 : -1; }

// Only the difference from -1 counts and the number itself is not kept: after a timeout of 30,
// GetSleepTimeout reports 15.
void ScreenManagerIPhone::SetSleepTimeout(int timeout) { SetScreenCanDarken(timeout != -1); }

int ScreenManagerIPhone::GetWidth() const { return GetShellScreenState().currentWidth; }
int ScreenManagerIPhone::GetHeight() const { return GetShellScreenState().currentHeight; }
float ScreenManagerIPhone::GetDPI() const { return ScreenDpi(); }

void ScreenManagerIPhone::RequestOrientation(int orientation) {
    ScreenManager::RequestOrientation(orientation);
    ShellScreenState& s = GetShellScreenState();
    s.requestedOrientation = orientation;
    ORVEX_FILE_ID::FitRequestTo(s, orientation);
}

int ScreenManagerIPhone::GetScreenOrientation() const { return GetShellScreenState().currentOrientation; }

void ScreenManagerIPhone::SetScreenOrientation(int) { PrintConsole("DO NOT CALL ScreenManagerIPhone::SetScreenOrientation\n"); }

ScreenManager* CreateScreenManagerIPhone() {
    GetShellScreenState() = ShellScreenState();
    SetAttemptDeviceRotationHook(OrvexAttemptRotation);
    return ORVEX_NEW(ScreenManagerIPhone, kMemManager)();
}

void ShellUpdateScreenSize(unsigned width, unsigned height, int orientation) {
    ShellScreenState& s = GetShellScreenState();
    s.systemWidth = static_cast<int>(width);
    s.systemHeight = static_cast<int>(height);
    int o = orientation;
    // The shape of the view overrules an orientation that contradicts it. A size of 960 by 640
    // with orientation 1 gives 3, and 640 by 960 with orientation 4 gives 1. A square view keeps
    // what was passed in.
    if (height < width) {
        if (o == 1) o = 3;
        else if (o == 2) o = 4;
    } else if (width < height) {
        if (o == 3) o = 2;
        else if (o == 4) o = 1;
    }
    s.currentOrientation = o;
    // Must follow the correction above and precede the lines below, which read the request in its
    // final order.
    ORVEX_FILE_ID::FitRequestTo(s, o);
    // A request wins over the view's own size, so the current size can differ from the system
    // size.
    s.currentWidth = s.requestedWidth > 0 ? s.requestedWidth : s.systemWidth;
    s.currentHeight = s.requestedHeight > 0 ? s.requestedHeight : s.systemHeight;
    SetTouchScreenSize(s.currentWidth, s.currentHeight);
}

void ShellSetRenderingSize(unsigned width, unsigned height) {
    ShellScreenState& s = GetShellScreenState();
    s.currentWidth = static_cast<int>(width);
    s.currentHeight = static_cast<int>(height);
    SetTouchScreenSize(s.currentWidth, s.currentHeight);
    // Only here does the render window change. After a layout it keeps its old rectangle until a
    // surface is rebuilt.
    GetRenderManager().SetWindowRect(RenderWindowRect(0.0f, 0.0f, float(width), float(height)));
}

void ShellGetRenderingSize(unsigned* width, unsigned* height) {
    const ShellScreenState& s = GetShellScreenState();
    // Either pointer may be null. With 768 by 1024 requested and 640 by 960 current, this gives
    // 768 by 1024, the size the next surface is built with.
    if (width) *width = static_cast<unsigned>(s.requestedWidth > 0 ? s.requestedWidth : s.currentWidth);
    if (height) *height = static_cast<unsigned>(s.requestedHeight > 0 ? s.requestedHeight : s.currentHeight);
}

void ShellGetSystemSize(unsigned* width, unsigned* height) {
    const ShellScreenState& s = GetShellScreenState();
    if (width) *width = static_cast<unsigned>(s.systemWidth);
    if (height) *height = static_cast<unsigned>(s.systemHeight);
}

int ShellRequestedOrientation() { return GetShellScreenState().requestedOrientation; }

bool ShellIsOrientationEnabled(int bit) {
    const ScreenManager* manager = TryGetScreenManager();
    // Without a screen manager no orientation counts as enabled.
    return manager && (manager->GetAllowedOrientations() & bit) != 0;
}

void ShellRequestResolution(unsigned width, unsigned height) {
    PrintConsole("Requesting Resolution: %ux%u\n", width, height);
    // Before the screen manager exists, the request is logged and then dropped.
    if (ScreenManager* manager = TryGetScreenManager()) manager->RequestResolution(static_cast<int>(width), static_cast<int>(height), true, -1);
}
