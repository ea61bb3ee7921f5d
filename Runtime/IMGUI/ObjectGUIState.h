// What the immediate-mode GUI keeps for one behaviour or window from one of its GUI calls to the
// next: the control IDs it handed out, matched by hint in request order, and the tab bookkeeping
// of the current call. A behaviour makes it on its first GUI call and frees it with itself.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Rect.h"

struct ControlIDRecord {
    int32_t hint = 0;
    int32_t id = 0;
    uint8_t keyboard = 0;
    uint8_t reserved[3] = {0, 0, 0};
    // (-1, -1, -1, -1) until a request gives one.
    Rectf rect{-1.0f, -1.0f, -1.0f, -1.0f};
};

struct ObjectGUIState {
    // 1: the focused control not seen yet in this call; 2: just seen; 3: the one after it recorded.
    int32_t tabPhase = 1;
    // Keyboard-focusable control IDs of this call, -1 for none.
    int32_t first = -1;
    int32_t last = -1;
    int32_t previous = -1;
    int32_t next = -1;
    int32_t hasFocus = 0;
    // Never cleared while the owner lives.
    std::vector<ControlIDRecord> ids;
    int32_t cursor = 0;

    // At the start of each GUI call.
    void ResetTabState() {
        tabPhase = 1;
        first = last = previous = next = -1;
        hasFocus = 0;
        cursor = 0;
    }
};
