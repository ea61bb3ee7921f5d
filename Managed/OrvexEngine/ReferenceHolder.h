// Holds one reference of any class and compares by what it holds.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class ReferenceHolder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ReferenceHolder);
public:
    ScriptRef<ScriptObject> get_target() const { return m_Target; }
    void set_target(const ScriptRef<ScriptObject>& value) { m_Target = value; }
    // Not equal to anything but a holder; null equals only a holder of null.
    bool Equals(const ScriptRef<ScriptObject>& other) override;
    // The held object's hash, or the holder's identity hash while it holds null.
    int32_t GetHashCode() override;

    ScriptRef<ScriptObject> m_Target;
};

}  // namespace OrvexEngine
