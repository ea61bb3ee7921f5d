// The helper module's own logger: a fixed tag, and debug lines that nothing enables.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GamesServiceHelper {

class HelperLogger final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HelperLogger);
public:
    static void DebugLine(const ScriptRef<ScriptString>& message);

    static inline bool debugLogEnabled;
};

}  // namespace GamesServiceHelper
