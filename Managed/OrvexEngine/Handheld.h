// The handheld player's display setting, for scripts.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class Handheld final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Handheld);
public:
    static bool get_use32BitDisplayBuffer();
};

}  // namespace OrvexEngine
