/*
 * Supplies hashing and equality for a vertex's bone influences, and registers the struct with the
 * script runtime. Both methods go slot by slot, so the same influences held in a different order
 * count as different.
 */
#include "Managed/OrvexEngine/BoneWeight.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

int32_t BoneWeight::GetHashCode() const {
    // Shifts as unsigned, so bits pushed past the top are dropped without signed overflow.
    auto left = [](int32_t v, int n) { return int32_t(uint32_t(v) << n); };
    // Different shifts keep equal values in different slots from simply cancelling out. Bone
    // indices 1, 2, 4, 2 contribute 1 ^ 8 ^ 1 ^ 1 = 9 before the weights are mixed in.
    return m_BoneIndex0 ^ left(m_BoneIndex1, 2) ^ (m_BoneIndex2 >> 2) ^ (m_BoneIndex3 >> 1) ^ left(FloatHash(m_Weight0), 5) ^
           left(FloatHash(m_Weight1), 4) ^ (FloatHash(m_Weight2) >> 4) ^ (FloatHash(m_Weight3) >> 3);
}

bool BoneWeight::Equals(const ScriptRef<ScriptObject>& other) const {
    // Null when the other object is not a boxed BoneWeight, which the next test turns into false.
    const BoneWeight* w = BoxedValueOf<BoneWeight>(other);
    if (!w || m_BoneIndex0 != w->m_BoneIndex0 || m_BoneIndex1 != w->m_BoneIndex1 || m_BoneIndex2 != w->m_BoneIndex2 ||
        m_BoneIndex3 != w->m_BoneIndex3)
        return false;
    // The weights are compared as one Vector4, so its Equals decides how floats match.
    const Vector4 mine(m_Weight0, m_Weight1, m_Weight2, m_Weight3), theirs(w->m_Weight0, w->m_Weight1, w->m_Weight2, w->m_Weight3);
    return mine.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector4>(), &theirs));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::BoneWeight, kEngineImage, "OrvexEngine", "BoneWeight") {
    c.field(ORVEX_FIELD(Private, m_Weight0)).field(ORVEX_FIELD(Private, m_Weight1)).field(ORVEX_FIELD(Private, m_Weight2))
     .field(ORVEX_FIELD(Private, m_Weight3)).field(ORVEX_FIELD(Private, m_BoneIndex0)).field(ORVEX_FIELD(Private, m_BoneIndex1))
     .field(ORVEX_FIELD(Private, m_BoneIndex2)).field(ORVEX_FIELD(Private, m_BoneIndex3))
     .method(ORVEX_METHOD(Public, get_weight0)).method(ORVEX_METHOD(Public, set_weight0), {"value"})
     .method(ORVEX_METHOD(Public, get_weight1)).method(ORVEX_METHOD(Public, get_weight2)).method(ORVEX_METHOD(Public, get_weight3))
     .method(ORVEX_METHOD(Public, get_boneIndex0)).method(ORVEX_METHOD(Public, set_boneIndex0), {"value"})
     .method(ORVEX_METHOD(Public, get_boneIndex1)).method(ORVEX_METHOD(Public, get_boneIndex2))
     .method(ORVEX_METHOD(Public, get_boneIndex3))
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"});
}
