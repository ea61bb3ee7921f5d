/*
 * Stores shader property values by id in one map per shape, with all float arrays packed into a
 * single store and addressed by offset. Each texture entry owns its TexEnv and keeps raw pointers
 * to two companion vectors, which live either in this sheet's vector map or in the device's
 * built-in block. The texture setters first get or create the entry, then update the TexEnv and
 * write the companions through those pointers, so a vector lookup sees the same numbers. Setters
 * create what is missing; the finders leave the sheet unchanged.
 */
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"

#include <cstring>
#include <string>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

// GetBuffer returns this address for unknown ids, so its result is never null.
const int32_t s_DefaultBuffer = 0;

// A companion either lives in the device's built-in vector block or in the sheet's vectors.
float* ResolveCompanion(Quillet::PropertySheet::Vectors& vectors, int32_t id, const char* suffix,
                        const Vector4f& initial) {
    Quillet::FastPropertyName property;
    property.index = id;
    // The companion is found by name, so a property called "_MainTex" with the suffix "_ST" leads
    // to "_MainTex_ST".
    const std::string name = std::string(property.GetName()) + suffix;
    int builtin = -1;
    // A built-in companion is written straight into the device's block, shared by every sheet;
    // without a device the value goes into the sheet instead.
    if (FindBuiltinVectorParam(name.c_str(), builtin) && IsGfxDevice())
        return &GetGfxDevice().GetBuiltinParamValues().GetWritableVectorParam(builtin).x;
    const int32_t companion = Quillet::FastPropertyName(name.c_str()).index;
    // emplace leaves an existing vector alone, so a value set before the texture is kept and
    // `initial` serves new ones only. Map nodes do not move when others are inserted, so the
    // address can be stored in the entry.
    return &vectors.emplace(companion, initial).first->second.x;
}

void SetFour(float* target, float x, float y, float z, float w) {
    if (target == nullptr) return;
    target[0] = x;
    target[1] = y;
    target[2] = z;
    target[3] = w;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

PropertySheet::PropertySheet() : m_ArrayStore(kMemShader) {}

// The value maps are copied as they are, but texture entries are rebuilt, since copied pointers
// would refer to the source's environments and vectors. The base class is not named here, so it is
// default-constructed and not taken from the source.
PropertySheet::PropertySheet(const PropertySheet& source)
    : m_Floats(source.m_Floats),
      m_Vectors(source.m_Vectors),
      m_Arrays(source.m_Arrays),
      m_ArrayStore(source.m_ArrayStore),
      m_ColorSet(source.m_ColorSet),
      m_Buffers(source.m_Buffers) {
    for (const auto& [id, from] : source.m_Textures) {
        TextureEntry entry;
        entry.texEnv = ORVEX_NEW(TexEnv, kMemShader)(*from.texEnv);
        entry.texEnv->SetOwnerSheet(this);
        // m_Vectors is already copied at this point, so the companions resolve to this sheet's own
        // copies with the source's values in them.
        ResolveTextureCompanions(id, entry);
        // The pointers are equal when both sheets share a built-in vector of the device; there is
        // then nothing to copy, and memcpy must not be given overlapping ranges.
        if (from.scaleOffset && entry.scaleOffset != from.scaleOffset)
            std::memcpy(entry.scaleOffset, from.scaleOffset, 4 * sizeof(float));
        if (from.texelSize && entry.texelSize != from.texelSize)
            std::memcpy(entry.texelSize, from.texelSize, 4 * sizeof(float));
        m_Textures.emplace(id, entry);
    }
}

PropertySheet::~PropertySheet() {
    // Only the environments are owned. The companion pointers lead into m_Vectors or the device
    // and are not freed here.
    for (auto& [id, entry] : m_Textures) ORVEX_DELETE(entry.texEnv, kMemShader);
}

size_t PropertySheet::GetMemorySize() const {
    return 172 + 8 * (m_Floats.size() + m_ColorSet.size() + m_Buffers.size()) + 20 * m_Vectors.size() +
           12 * m_Arrays.size() + 16 * m_Textures.size() + m_ArrayStore.size();
}

float* PropertySheet::SetVector(int32_t id, float x, float y, float z, float w) {
    Vector4f& value = m_Vectors[id];
    value = Vector4f(x, y, z, w);
    return &value.x;
}

void PropertySheet::SetVectorComponent(int32_t id, int index, float value) {
    // Checked before the map is indexed, because operator[] would add a vector for an id that is
    // not there yet.
    if (index < 0 || index > 3) {
        ErrorString(FormatString("Vector component index %i is out of range", index));
        return;
    }
    (&m_Vectors[id].x)[index] = value;
}

// Overwrites in place when the new array is no longer than the current one, otherwise appends a
// fresh range to the store. Going from 16 floats to 4 keeps `first` and sets the count to 4; going
// back to 16 then appends, as only the current count is compared. Null values are refused unless
// the count is zero.
bool PropertySheet::SetArray(int32_t id, uint32_t count, const float* values) {
    if (count != 0 && values == nullptr) return false;
    auto found = m_Arrays.find(id);
    if (found != m_Arrays.end() && found->second.count >= count) {
        if (count) std::memcpy(m_ArrayStore.data() + found->second.first, values, count * sizeof(float));
        found->second.count = count;
        return true;
    }
    // The sum is taken in 64 bits so it cannot wrap: 4294967290 + 10 is 4294967300, above
    // UINT32_MAX, and is refused before anything changes.
    const uint64_t first = m_ArrayStore.size();
    if (first + count > UINT32_MAX) {
        ErrorString(FormatString("Property array of %u floats does not fit the property sheet", count));
        return false;
    }
    m_ArrayStore.resize((size_t)(first + count));
    if (count) std::memcpy(m_ArrayStore.data() + first, values, count * sizeof(float));
    // The range is an offset rather than a pointer, so it stays valid when a resize moves the
    // floats. Pointers from an earlier GetArray do not have that protection.
    m_Arrays[id] = ArrayRange{(uint32_t)first, count};
    return true;
}

const float* PropertySheet::GetArray(int32_t id, uint32_t& count) const {
    auto found = m_Arrays.find(id);
    // `count` is left untouched for an unknown id, so callers must set it beforehand or test the
    // result first.
    if (found == m_Arrays.end()) return nullptr;
    count = found->second.count;
    return m_ArrayStore.data() + found->second.first;
}

const int32_t* PropertySheet::GetBuffer(int32_t id) const {
    auto found = m_Buffers.find(id);
    return found != m_Buffers.end() ? &found->second : &ORVEX_FILE_ID::s_DefaultBuffer;
}

bool PropertySheet::HasProperty(int32_t id) const {
    // A colour mark alone does not make a property exist; one of the five value maps must hold the
    // id.
    return m_Floats.count(id) || m_Vectors.count(id) || m_Arrays.count(id) || m_Textures.count(id) ||
           m_Buffers.count(id);
}

void PropertySheet::RemoveValue(int32_t id, int count) {
    switch (count) {
        case 1: m_Floats.erase(id); break;
        case 4: m_Vectors.erase(id); break;
        case 16: m_Arrays.erase(id); break;
        default: break;
    }
}

const float* PropertySheet::FindFloat(int32_t id) const {
    auto found = m_Floats.find(id);
    return found != m_Floats.end() ? &found->second : nullptr;
}

const Vector4f* PropertySheet::FindVector(int32_t id) const {
    auto found = m_Vectors.find(id);
    return found != m_Vectors.end() ? &found->second : nullptr;
}

PropertySheet::TextureEntry& PropertySheet::GetOrCreateTextureEntry(int32_t id) {
    auto found = m_Textures.find(id);
    if (found != m_Textures.end()) return found->second;
    TextureEntry entry;
    entry.texEnv = ORVEX_NEW(TexEnv, kMemShader)();
    // The environment learns its sheet before the companions are resolved, and the finished entry
    // is copied into the map, whose reference stays valid as other entries are added.
    entry.texEnv->SetOwnerSheet(this);
    ResolveTextureCompanions(id, entry);
    return m_Textures.emplace(id, entry).first->second;
}

void PropertySheet::ResolveTextureCompanions(int32_t id, TextureEntry& entry) {
    using namespace ORVEX_FILE_ID;
    // Only missing pointers are resolved, so repeating the call is harmless. A new "_ST" starts as
    // scale 1, 1 and offset 0, 0, which leaves coordinates unchanged.
    if (entry.scaleOffset == nullptr)
        entry.scaleOffset = ResolveCompanion(m_Vectors, id, "_ST", Vector4f(1.0f, 1.0f, 0.0f, 0.0f));
    if (entry.texelSize == nullptr)
        entry.texelSize = ResolveCompanion(m_Vectors, id, "_TexelSize", Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
}

TexEnv* PropertySheet::SetTextureFromId(int32_t id, int32_t textureId, int width, int height, float inverseWidth,
                                        float inverseHeight, float uvScaleX, float uvScaleY) {
    using namespace ORVEX_FILE_ID;
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    if (textureId != 0) {
        entry.texEnv->SetTexture(textureId, kTexDim2D, entry.scaleOffset);
        entry.texEnv->SetUVScale(uvScaleX, uvScaleY);
        // The companion holds the inverse size, then the size. A 256 by 128 texture has
        // 0.00390625, 0.0078125, 256, 128, with the inverses taken from the caller as given.
        SetFour(entry.texelSize, inverseWidth, inverseHeight, (float)width, (float)height);
    } else {
        entry.texEnv->SetTexture(0, kTexDimNone, entry.scaleOffset);
        SetFour(entry.texelSize, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    // Comes last so that it works from the texture and UV scale just set.
    entry.texEnv->UpdateScaleOffset();
    return entry.texEnv;
}

// Binds the texture and fills the texel size but leaves the scale and offset to the caller, which
// must finish with UpdateScaleOffset once any placement is set.
void PropertySheet::BindTexture(int32_t id, TextureEntry& entry, Texture* texture) {
    using namespace ORVEX_FILE_ID;
    if (texture == nullptr) {
        entry.texEnv->SetTexture(0, kTexDimNone, entry.scaleOffset);
        SetFour(entry.texelSize, 1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    entry.texEnv->SetTexture(texture->GetTextureID(), texture->GetDimension(), entry.scaleOffset, texture);
    SetFour(entry.texelSize, texture->GetTexelSizeX(), texture->GetTexelSizeY(), (float)texture->GetGLWidth(),
            (float)texture->GetGLHeight());
    // A property declared as kTexDimAny accepts every dimension without a report.
    const int declared = entry.texEnv->GetDeclaredDimension();
    if (declared != kTexDimAny && declared != texture->GetDimension()) {
        FastPropertyName property;
        property.index = id;
        ErrorString(FormatString("Error assigning %s texture to %s texture property '%s': Dimensions must match",
                                 GetTextureDimensionName(texture->GetDimension()), GetTextureDimensionName(declared),
                                 property.GetName()));
    }
}

PropertySheet::TextureEntry& PropertySheet::SetTexture(int32_t id, Texture* texture) {
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    BindTexture(id, entry, texture);
    entry.texEnv->UpdateScaleOffset();
    return entry;
}

PropertySheet::TextureEntry& PropertySheet::SetTextureWithPlacement(int32_t id, Texture* texture, float scaleX,
                                                                    float scaleY, float offsetX, float offsetY) {
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    BindTexture(id, entry, texture);
    // Offset and scale go in between the binding and the single update, so the companion is
    // refreshed once with the final placement.
    entry.texEnv->SetOffset(offsetX, offsetY);
    entry.texEnv->SetScale(scaleX, scaleY);
    entry.texEnv->UpdateScaleOffset();
    return entry;
}

void PropertySheet::SetTextureOffset(int32_t id, float x, float y) {
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    entry.texEnv->SetOffset(x, y);
    // Components 2 and 3 hold the offset; unlike the scale, it is not multiplied by the UV scale.
    if (entry.scaleOffset) {
        entry.scaleOffset[2] = x;
        entry.scaleOffset[3] = y;
    }
}

void PropertySheet::SetTextureScale(int32_t id, float x, float y) {
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    entry.texEnv->SetScale(x, y);
    if (entry.scaleOffset) {
        // The environment keeps the scale as given, while the companion gets it times the
        // texture's UV scale: a scale of 2 with a UV scale of 0.5 stores 2 in the one and 1 in the
        // other.
        entry.scaleOffset[0] = x * entry.texEnv->GetUVScale()[0];
        entry.scaleOffset[1] = y * entry.texEnv->GetUVScale()[1];
    }
}

void PropertySheet::SetTextureScaleOffsetComponent(int32_t id, int index, float value) {
    if (index < 0 || index > 3) {
        ErrorString(FormatString("Texture scale-offset component index %i is out of range", index));
        return;
    }
    TextureEntry& entry = GetOrCreateTextureEntry(id);
    entry.texEnv->SetScaleOffsetComponent(index, value);
    // Indices 0 and 1 are the scale and take the UV scale, 2 and 3 are the offset and go in
    // unchanged, matching the two setters above.
    if (entry.scaleOffset) entry.scaleOffset[index] = index < 2 ? value * entry.texEnv->GetUVScale()[index] : value;
}

// Returns null for an unknown id and creates nothing; the sheet keeps ownership of the
// environment.
TexEnv* PropertySheet::GetTexEnv(int32_t id) const {
    auto found = m_Textures.find(id);
    return found != m_Textures.end() ? found->second.texEnv : nullptr;
}

const PropertySheet::TextureEntry* PropertySheet::FindTextureEntry(int32_t id) const {
    auto found = m_Textures.find(id);
    return found != m_Textures.end() ? &found->second : nullptr;
}

}  // namespace Quillet
