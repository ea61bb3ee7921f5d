/*
 * Turns the paths of animation curves into packed 32-bit attributes and uses those to read and
 * write a renderer's material slots and material property values. GenerateBinding parses the path:
 * a slot path gives the slot index, a property path gives a kind, a component and a name hash. For
 * properties BindValue must then swap the hash for the property id, because the value methods look
 * the property up by id. Property writes go to the renderer's block, while reads try the block
 * first and then the materials. The two binding objects are shared by the file's register and
 * cleanup functions, which own them.
 */
#include "Runtime/Shaders/RendererAnimationBinding.h"

#include <cstdlib>
#include <cstring>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kMaterialSlotPrefix = "m_Materials.Array.data[";
constexpr const char* kMaterialPropertyPrefix = "material.";
// The low 28 bits, left over once kind and component have taken the top four.
constexpr uint32_t kNameMask = 0x0FFFFFFFu;

// Owned here: the registry is handed plain pointers, and CleanupRendererAnimationBindings deletes
// the objects.
RendererAnimationBinding* s_SlotBinding = nullptr;
RendererMaterialAnimationBinding* s_PropertyBinding = nullptr;

uint32_t KindOf(uint32_t attribute) { return attribute >> 30; }
int ComponentOf(uint32_t attribute) { return static_cast<int>((attribute >> 28) & 3u); }
int32_t PropertyOf(uint32_t attribute) { return static_cast<int32_t>(attribute & kNameMask); }
// The mask keeps the upper bits of a hash from spilling into kind and component. The green part of
// a color packs as kind 1 and component 1, so the top four bits are 0101 and the attribute is
// 0x50000000 plus the name bits.
uint32_t Pack(uint32_t kind, int component, uint32_t name) {
    return (kind << 30) | (static_cast<uint32_t>(component) << 28) | (name & kNameMask);
}

// The cast checks nothing, so bound.target has to be a Renderer; both bindings are registered
// under kClassRenderer.
Renderer& TargetRenderer(const BoundCurve& bound) { return *static_cast<Renderer*>(bound.target); }

// "x"/"r" 0 to "w"/"a" 3; false for anything else.
bool ParseComponent(const std::string& letter, uint32_t& kind, int& component) {
    static const char kVector[] = "xyzw";
    static const char kColor[] = "rgba";
    if (letter.size() != 1) return false;
    // The two alphabets share no letter, so the letter alone decides between vector and color: "y"
    // gives vector 1, "b" gives color 2. On failure kind and component keep the caller's values.
    for (int i = 0; i < 4; ++i) {
        if (letter[0] == kVector[i]) { kind = kRendererPropertyVector; component = i; return true; }
        if (letter[0] == kColor[i]) { kind = kRendererPropertyColor; component = i; return true; }
    }
    return false;
}

// The value of the renderer's own block, when it has the property in that shape.
bool BlockValue(const MaterialPropertyBlock& block, uint32_t attribute, float& value) {
    const int32_t name = PropertyOf(attribute);
    const int component = ComponentOf(attribute);
    // A false result leaves value untouched and tells GetFloatValue to go on to the materials.
    switch (KindOf(attribute)) {
        case kRendererPropertyVector:
            if (const float* vector = block.GetVector(name)) { value = vector[component]; return true; }
            return false;
        case kRendererPropertyColor: {
            ColorRGBAf color;
            if (!block.GetColor(name, color)) return false;
            value = color.GetPtr()[component];
            return true;
        }
        case kRendererPropertyFloat:
            if (const float* scalar = block.GetFloat(name)) { value = *scalar; return true; }
            return false;
        default: return false;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Material slots

bool RendererAnimationBinding::GenerateBinding(const std::string& path, bool referenceCurve, uint32_t& attribute) const {
    using namespace ORVEX_FILE_ID;
    if (!referenceCurve) return false;
    // Slot paths look like "m_Materials.Array.data[2]", which yields attribute 2.
    if (path.find('[') == std::string::npos || path.find(']') == std::string::npos) return false;
    if (path.compare(0, std::strlen(kMaterialSlotPrefix), kMaterialSlotPrefix) != 0) return false;
    const char* digits = path.c_str() + std::strlen(kMaterialSlotPrefix);
    char* end = nullptr;
    const long index = std::strtol(digits, &end, 10);
    // Rejects "data[]", where no digit was read, and "data[2x]", where the number does not end at
    // the bracket. The upper limit keeps the index within int, so the later casts to int preserve
    // it.
    if (end == digits || *end != ']' || index < 0 || index > 0x7FFFFFFF) return false;
    attribute = static_cast<uint32_t>(index);
    return true;
}

void RendererAnimationBinding::SetPPtrValue(const BoundCurve& bound, int instanceID) const {
    Renderer& renderer = ORVEX_FILE_ID::TargetRenderer(bound);
    // Renderer::SetMaterial indexes without a check, and the material list can be shorter than the
    // slot the clip names, so such a write is dropped. The list is never grown here.
    if (bound.attribute < static_cast<uint32_t>(renderer.GetMaterialCount()))
        renderer.SetMaterial(PPtr<Material>(instanceID), static_cast<int>(bound.attribute));
}

int RendererAnimationBinding::GetPPtrValue(const BoundCurve& bound) const {
    Renderer& renderer = ORVEX_FILE_ID::TargetRenderer(bound);
    // A slot beyond the list reads as instance id 0, matching the write that would be dropped.
    if (bound.attribute >= static_cast<uint32_t>(renderer.GetMaterialCount())) return 0;
    return renderer.GetMaterial(static_cast<int>(bound.attribute)).GetInstanceID();
}

// Material properties

bool RendererMaterialAnimationBinding::GenerateBinding(const std::string& path, bool referenceCurve,
                                                       uint32_t& attribute) const {
    using namespace ORVEX_FILE_ID;
    const size_t prefix = std::strlen(kMaterialPropertyPrefix);
    if (referenceCurve || path.compare(0, prefix, kMaterialPropertyPrefix) != 0) return false;
    const std::string rest = path.substr(prefix);
    // The first point splits name from component: "material._Tint.g" leaves "_Tint" and "g", a
    // color with component 1. Without a point the whole rest is the name and the defaults, float
    // and component 0, stand. A longer suffix such as "g.x" fails in ParseComponent.
    const size_t point = rest.find('.');
    uint32_t kind = kRendererPropertyFloat;
    int component = 0;
    if (point != std::string::npos && !ParseComponent(rest.substr(point + 1), kind, component)) return false;
    const std::string name = rest.substr(0, point);
    // Only the hash is stored at this stage, cut to 28 bits, so the attribute can't be used for
    // values until BindValue has run.
    attribute = Pack(kind, component, Quillet::ComputePropertyNameHash(name.c_str()));
    return true;
}

// Resolves the stored hash to a property id in place. It must run once per generated attribute,
// since a second pass would take the id for a hash. On -1 the attribute stays as it was.
int RendererMaterialAnimationBinding::BindValue(uint32_t& attribute) const {
    Quillet::FastPropertyName name;
    name.InitFromNameHash(attribute & ORVEX_FILE_ID::kNameMask);
    // No shader property of the engine has that name.
    if (name.index == -1) return -1;
    // Kind and component survive in the top four bits; only the name part changes from hash to id.
    attribute = (attribute & ~ORVEX_FILE_ID::kNameMask) | (static_cast<uint32_t>(name.index) & ORVEX_FILE_ID::kNameMask);
    return MessageIdentifier::kFloat;
}

void RendererMaterialAnimationBinding::SetFloatValue(const BoundCurve& bound, float value) const {
    using namespace ORVEX_FILE_ID;
    Renderer& renderer = TargetRenderer(bound);
    // The block is created on the first animated write, so a renderer without animated properties
    // or a block of its own needs none.
    MaterialPropertyBlock& block = renderer.GetOrCreatePropertyBlock();
    const int32_t name = PropertyOf(bound.attribute);
    const int component = ComponentOf(bound.attribute);
    // Each curve drives a single float, so a four-part color is animated by up to four curves,
    // each writing its own component under the same name.
    switch (KindOf(bound.attribute)) {
        case kRendererPropertyVector: block.SetComponent(name, value, 4, component); break;
        case kRendererPropertyColor: block.SetColorComponent(name, value, 4, component); break;
        case kRendererPropertyFloat: block.SetFloatValue(name, value); break;
        default: break;
    }
    // Writing into the block does not update its hash, so it is recomputed after each write.
    renderer.ComputeCustomPropertiesHash();
}

float RendererMaterialAnimationBinding::GetFloatValue(const BoundCurve& bound) const {
    using namespace ORVEX_FILE_ID;
    Renderer& renderer = TargetRenderer(bound);
    float value = 0.0f;
    // The block wins because it holds the values already set on this renderer; the materials only
    // supply what it lacks.
    if (const MaterialPropertyBlock* block = renderer.GetCustomProperties())
        if (BlockValue(*block, bound.attribute, value)) return value;
    const uint32_t kind = KindOf(bound.attribute);
    if (kind == kRendererPropertyNone) return 0.0f;
    const int32_t name = PropertyOf(bound.attribute);
    // The first material in slot order that has the property answers; empty slots are skipped.
    for (int i = 0; i < renderer.GetMaterialCount(); ++i) {
        Material* material = renderer.GetMaterial(i).Get();
        if (material == nullptr || !material->HasProperty(name)) continue;
        if (kind == kRendererPropertyFloat) return material->GetFloat(name);
        // Vectors are read through GetColor as well, with the component picking one of the four
        // floats: z and b both read index 2.
        return material->GetColor(name).GetPtr()[ComponentOf(bound.attribute)];
    }
    return 0.0f;
}

void RegisterRendererAnimationBindings() {
    using namespace ORVEX_FILE_ID;
    // One pointer is enough to test, as both are set together here and cleared together in the
    // cleanup.
    if (s_SlotBinding != nullptr) return;
    s_SlotBinding = new RendererAnimationBinding;
    s_PropertyBinding = new RendererMaterialAnimationBinding;
    GetAnimationBindingRegistry().Register(kClassRenderer, kRendererMaterialSlotBinding, s_SlotBinding);
    GetAnimationBindingRegistry().Register(kClassRenderer, kRendererMaterialPropertyBinding, s_PropertyBinding);
}

void CleanupRendererAnimationBindings() {
    using namespace ORVEX_FILE_ID;
    // Unregistering comes before the deletes so the registry doesn't keep pointers to freed
    // bindings.
    GetAnimationBindingRegistry().Unregister(kClassRenderer, kRendererMaterialSlotBinding);
    GetAnimationBindingRegistry().Unregister(kClassRenderer, kRendererMaterialPropertyBinding);
    delete s_SlotBinding;
    delete s_PropertyBinding;
    // Clearing the pointers lets a later RegisterRendererAnimationBindings make new bindings
    // instead of returning early.
    s_SlotBinding = nullptr;
    s_PropertyBinding = nullptr;
}
