// The engine's own exception, raised with a fixed English text for engine-specific misuse.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace OrvexEngine {
class OrvexException final : public System::Exception { ORVEX_SCRIPT_CLASS(OrvexException); };
}  // namespace OrvexEngine
