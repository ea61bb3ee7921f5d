// How a control takes part in keyboard focus: native (an ID and a name, no tab order), keyboard
// (tab order) or passive (only an ID).
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class FocusType : int32_t {
    Native = 0,
    Keyboard = 1,
    Passive = 2,
};

}  // namespace OrvexEngine
