// The outside service's status, which this player does not carry: every query and the action
// raise one fixed failure.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class OutsideServiceRecord;

class OutsideServiceStatus final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(OutsideServiceStatus);
public:
    using Str = ScriptRef<ScriptString>;

    static bool IsAvailable();
    static ScriptRef<OutsideServiceRecord> CurrentRecord();
    static Str FirstStatus(const ScriptRef<OutsideServiceRecord>& record);
    static Str SecondStatus(const ScriptRef<OutsideServiceRecord>& record);
    static void StartAction();
};

}  // namespace Plugins
