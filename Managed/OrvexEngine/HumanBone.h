// How a model's bone maps onto the human skeleton: the bone's name in the model, the human
// bone it stands for and the limits of its rotation.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

class ScriptString;

namespace OrvexEngine {

struct HumanLimit {
    Vector3 m_Min, m_Max, m_Center;
    float m_AxisLength;
    int32_t m_UseDefaultValues;
};

// Holds references, so the runtime copies it through its class record, never as raw bytes.
struct HumanBone {
    ScriptRef<ScriptString> m_BoneName;
    ScriptRef<ScriptString> m_HumanName;
    HumanLimit limit;

    ScriptRef<ScriptString> get_boneName() const { return m_BoneName; }
    void set_boneName(const ScriptRef<ScriptString>& value) { m_BoneName = value; }
    ScriptRef<ScriptString> get_humanName() const { return m_HumanName; }
    void set_humanName(const ScriptRef<ScriptString>& value) { m_HumanName = value; }
};

}  // namespace OrvexEngine
