// A vertex's four bone influences, as meshes store them.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

// Slot n pairs m_Weight n with m_BoneIndex n, so a weight and its index must move together. The
// setters store what they are given: nothing here makes the weights add up to 1 or limits an
// index.
struct BoneWeight {
    float m_Weight0, m_Weight1, m_Weight2, m_Weight3;
    int32_t m_BoneIndex0, m_BoneIndex1, m_BoneIndex2, m_BoneIndex3;

    float get_weight0() const { return m_Weight0; }
    void set_weight0(float value) { m_Weight0 = value; }
    float get_weight1() const { return m_Weight1; }
    float get_weight2() const { return m_Weight2; }
    float get_weight3() const { return m_Weight3; }
    int32_t get_boneIndex0() const { return m_BoneIndex0; }
    void set_boneIndex0(int32_t value) { m_BoneIndex0 = value; }
    int32_t get_boneIndex1() const { return m_BoneIndex1; }
    int32_t get_boneIndex2() const { return m_BoneIndex2; }
    int32_t get_boneIndex3() const { return m_BoneIndex3; }
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
};
// Four floats and four 32-bit integers, 16 + 16 bytes with no padding.
static_assert(sizeof(BoneWeight) == 32);

}  // namespace OrvexEngine
