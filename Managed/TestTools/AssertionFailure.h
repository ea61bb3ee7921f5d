// The error an assertion logs when its probe rejects a value.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace TestTools {

class AssertionFailure final : public System::Exception {
    ORVEX_SCRIPT_CLASS(AssertionFailure);
public:
    void ctor(const ScriptRef<ScriptString>& message) { System::Exception::ctor(message); }
};

}  // namespace TestTools
