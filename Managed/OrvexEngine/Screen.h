// The screen as scripts see it: its size, density and resolution, full-screen state, the cursor
// and the idle timer.
#pragma once
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class Screen final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Screen);
public:
    static Resolution get_currentResolution();
    static void set_showCursor(bool value);
    static void set_lockCursor(bool value);
    static int32_t get_width();
    static int32_t get_height();
    static float get_dpi();
    static bool get_fullScreen();
    static void set_fullScreen(bool value);
    // -1 keeps the screen from dimming.
    static void set_sleepTimeout(int32_t value);
};

}  // namespace OrvexEngine
