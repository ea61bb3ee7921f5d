// Keeps the preferences file as it stood on disk when the coins changed first: what a kill at that
// moment would leave. Arm before the call, then Relaunch puts that file back and reads it anew.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexTest {

class KilledAtSpend final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(KilledAtSpend);
public:
    static void Arm();
    // False when the coins never changed or the file cannot be put back.
    static bool Relaunch();
    static void OnCoinsChanged(int32_t coins);

private:
    static inline std::string s_OnDisk;
};

}  // namespace OrvexTest
