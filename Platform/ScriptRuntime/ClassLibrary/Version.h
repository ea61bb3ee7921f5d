// System.Version: major.minor.build.revision, -1 for an absent part.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System {
class Version final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Version);
public:
    static ScriptRef<Version> For(int32_t major, int32_t minor, int32_t build = -1, int32_t revision = -1);
    int32_t get_Major() const { return _Major; }
    int32_t get_Minor() const { return _Minor; }
    int32_t get_Build() const { return _Build; }
    int32_t get_Revision() const { return _Revision; }
    // The parts that are present, joined by '.'.
    ScriptRef<ScriptString> ToString() override;
    int32_t _Major;
    int32_t _Minor;
    int32_t _Build;
    int32_t _Revision;
};
}  // namespace System
