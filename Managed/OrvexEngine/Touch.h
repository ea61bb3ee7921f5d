// One finger on the screen as the touch table reports it for the frame; 40 bytes, copied from
// the engine byte for byte.
#pragma once
#include "Managed/OrvexEngine/TouchStage.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

struct Touch {
    int32_t m_Slot;              // the same for the whole contact
    Vector2 m_ScreenPosition;    // pixels, bottom-left origin
    Vector2 m_ViewPosition;      // view points, top-left origin
    Vector2 m_Motion;            // pixels since the previous frame
    float m_Elapsed;             // seconds over the frame's events
    int32_t m_Taps;
    TouchStage m_Stage;

    int32_t get_slot() const { return m_Slot; }
    Vector2 get_screenPosition() const { return m_ScreenPosition; }
    int32_t get_taps() const { return m_Taps; }
    TouchStage get_stage() const { return m_Stage; }
};
static_assert(sizeof(Touch) == 40);

}  // namespace OrvexEngine
