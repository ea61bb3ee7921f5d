// The current local date and time, as the GUI controls read it (caret blinking, double-click timing).
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

class SystemClock final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SystemClock);
public:
    static System::DateTime get_now() { return System::DateTime::get_Now(); }
};

}  // namespace OrvexEngine
