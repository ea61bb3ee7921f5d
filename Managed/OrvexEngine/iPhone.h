// The device's generation, from the model string of the hardware, for scripts.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class iPhone final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(iPhone);
public:
    // 10001, 10002 and 10003 for unknown phones, tablets and players; 0 for anything else.
    static int32_t get_generation();
};

}  // namespace OrvexEngine
