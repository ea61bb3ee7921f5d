// The base of what a coroutine may yield to wait on the engine.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class YieldInstruction : public ScriptObject { ORVEX_SCRIPT_CLASS(YieldInstruction); };

}  // namespace OrvexEngine
