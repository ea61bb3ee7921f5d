/*
 * Connects animation curves to blend-shape weights in two steps. GenerateBinding turns an
 * attribute name into a hash without needing a renderer, and BindTarget later swaps that hash for
 * a channel index on one particular mesh. From then on the float getter and setter use the index
 * directly. One shared instance is registered for the skinned mesh renderer class.
 */
#include "Runtime/Graphics/BlendshapePropertyBinding.h"

#include <cstdlib>
#include <cstring>

#include <zlib.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kAttributePrefix = "blendShape.";
const char* const kWeightPathPrefix = "m_BlendShapeWeights.Array.data[";

BlendshapePropertyBinding* s_Binding = nullptr;

// The cast is unchecked, so the curve's target must be one that BindTarget accepted.
SkinnedMeshRenderer& TargetRenderer(const BoundCurve& bound) { return *static_cast<SkinnedMeshRenderer*>(bound.target); }

SkinnedMeshRenderer* AsSkinnedMeshRenderer(Object& target) {
    return target.IsDerivedFrom(kClassSkinnedMeshRenderer) ? static_cast<SkinnedMeshRenderer*>(&target) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

float BlendshapePropertyBinding::GetFloatValue(const BoundCurve& bound) const {
    return ORVEX_FILE_ID::TargetRenderer(bound).GetBlendShapeWeight(int(bound.attribute));
}

void BlendshapePropertyBinding::SetFloatValue(const BoundCurve& bound, float value) const {
    ORVEX_FILE_ID::TargetRenderer(bound).SetBlendShapeWeight(int(bound.attribute), value);
}

bool BlendshapePropertyBinding::GenerateBinding(const std::string& attributeName, bool referenceCurve,
                                                uint32_t& attribute) const {
    const size_t prefix = std::strlen(ORVEX_FILE_ID::kAttributePrefix);
    // A name shorter than the prefix also fails this comparison, so the length subtraction below
    // cannot wrap.
    if (referenceCurve || attributeName.compare(0, prefix, ORVEX_FILE_ID::kAttributePrefix) != 0) return false;
    const char* name = attributeName.c_str() + prefix;
    // Only the part after the prefix is hashed: "blendShape.smile" gives the CRC-32 of "smile".
    attribute = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(name), uInt(attributeName.size() - prefix)));
    return true;
}

int BlendshapePropertyBinding::BindTarget(Object& target, uint32_t& attribute) const {
    SkinnedMeshRenderer* renderer = ORVEX_FILE_ID::AsSkinnedMeshRenderer(target);
    Mesh* mesh = renderer != nullptr ? renderer->GetMesh().Get() : nullptr;
    // Returning -1, here or for an unknown channel, leaves the attribute holding the hash.
    if (mesh == nullptr) return -1;
    const int channel = GetBlendShapeChannelIndexByHash(mesh->GetBlendShapeData(), attribute);
    if (channel < 0) return -1;
    attribute = uint32_t(channel);
    return kBlendShapeValueType;
}

std::string BlendshapePropertyBinding::PropertyPathToAttribute(Object& target, const std::string& propertyPath) const {
    const size_t prefix = std::strlen(ORVEX_FILE_ID::kWeightPathPrefix);
    if (propertyPath.compare(0, prefix, ORVEX_FILE_ID::kWeightPathPrefix) != 0) return std::string();
    const char* digits = propertyPath.c_str() + prefix;
    char* end = nullptr;
    const long index = std::strtol(digits, &end, 10);
    // strtol leaves end at digits when it reads no number. A value too large for long comes back
    // as LONG_MAX, which the channel count test below rejects.
    if (end == digits || index < 0) return std::string();
    SkinnedMeshRenderer* renderer = ORVEX_FILE_ID::AsSkinnedMeshRenderer(target);
    Mesh* mesh = renderer != nullptr ? renderer->GetMesh().Get() : nullptr;
    if (mesh == nullptr || index >= mesh->GetBlendShapeCount()) return std::string();
    return ORVEX_FILE_ID::kAttributePrefix + std::string(GetBlendShapeChannelName(mesh->GetBlendShapeData(), int(index)));
}

// Takes the index that BindTarget wrote, not the name hash: 3 gives
// "m_BlendShapeWeights.Array.data[3]".
std::string BlendshapePropertyBinding::AttributeToPropertyPath(uint32_t boundIndex) const {
    return ORVEX_FILE_ID::kWeightPathPrefix + std::to_string(boundIndex) + "]";
}

void RegisterBlendShapePropertyBinding() {
    using namespace ORVEX_FILE_ID;
    if (s_Binding != nullptr) return;
    s_Binding = new BlendshapePropertyBinding();
    GetAnimationBindingRegistry().Register(kClassSkinnedMeshRenderer, kBlendShapeBindingSlot, s_Binding);
}

void CleanupBlendShapePropertyBinding() {
    using namespace ORVEX_FILE_ID;
    if (s_Binding == nullptr) return;
    // Unregistering comes before the delete, so the registry is not left pointing at freed memory.
    GetAnimationBindingRegistry().Unregister(kClassSkinnedMeshRenderer, kBlendShapeBindingSlot);
    delete s_Binding;
    // Null again, so that a later registration makes a new binding.
    s_Binding = nullptr;
}
