// Raised when the preferences store refuses a value.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexEngine {

class PreferencesStoreException final : public System::Exception {
    ORVEX_SCRIPT_CLASS(PreferencesStoreException);
public:
    void ctor(const ScriptRef<ScriptString>& message) { System::Exception::ctor(message); }
};

}  // namespace OrvexEngine
