// Keeps the preferences file as it stood on disk at one moment: what a kill then would leave.
// Arm before the call to keep it as the coins changed first, ArmAtFirstSave (or ArmAtSave) to keep
// it as the first (or nth) save after arming wrote it, or ArmForListener and bind OnAnnounced to
// keep it as an event found it; then Relaunch puts that file back and reads it anew.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexTest {

class KilledAtSpend final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(KilledAtSpend);
public:
    static void Arm();
    static void ArmAtFirstSave() { ArmAtSave(1); }
    static void ArmAtSave(int32_t nth);
    static void ArmForListener();
    static void OnAnnounced();
    // False when the moment never came or the file cannot be put back.
    static bool Relaunch();
    static void OnCoinsChanged(int32_t coins);

private:
    static void SaveThenKeep();
    static void Keep();

    static inline std::string s_OnDisk;
    static inline int32_t s_SavesToKeep = 0;
    static inline Orvex::Script::AnyFunction s_Save = nullptr;
};

}  // namespace OrvexTest
