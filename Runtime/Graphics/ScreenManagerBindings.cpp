// Internal calls of the managed Screen. Booleans arrive as 16-bit values; any non-zero one is true.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Graphics/ScreenManager.h"

static_assert(sizeof(ScreenResolution) == 3 * sizeof(int32_t), "the managed Resolution is width, height, refresh rate");

ORVEX_INTERNAL_CALL("OrvexEngine.Screen::get_currentResolution", void, (ScreenResolution * out)) {
    *out = GetScreenManager().GetCurrentResolution();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::set_showCursor", void, (int16_t show)) {
    GetScreenManager().SetShowCursor(show != 0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::set_lockCursor", void, (int16_t lock)) {
    GetScreenManager().SetLockCursor(lock != 0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::get_width", int32_t, ()) { return GetScreenManager().GetWidth(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::get_height", int32_t, ()) { return GetScreenManager().GetHeight(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::get_dpi", float, ()) { return GetScreenManager().GetDPI(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::get_fullScreen", bool, ()) { return GetScreenManager().GetIsFullscreen(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::set_fullScreen", void, (int16_t fullScreen)) {
    ScreenManager& screen = GetScreenManager();
    if ((fullScreen != 0) != screen.GetIsFullscreen()) screen.RequestSetFullscreen(fullScreen != 0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Screen::set_sleepTimeout", void, (int32_t timeout)) {
    GetScreenManager().SetSleepTimeout(timeout);
}
