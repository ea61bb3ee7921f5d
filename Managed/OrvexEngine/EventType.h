// What a GUI event is: pointer, key, scroll, repaint, layout; ignore for an event not meant for
// the reader, used once a control took it.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class EventType : int32_t {
    MouseDown = 0,
    MouseUp = 1,
    MouseMove = 2,
    MouseDrag = 3,
    KeyDown = 4,
    KeyUp = 5,
    ScrollWheel = 6,
    Repaint = 7,
    Layout = 8,
    Ignore = 11,
    Used = 12,
};

}  // namespace OrvexEngine
