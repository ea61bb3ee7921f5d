/*
 * Stores, loads and applies a material's textures, floats and colours. In memory the maps are
 * keyed by property id, but the stored form uses names, so Transfer passes each map through a list
 * of named entries. AddNewShaderProperties and MergeMissingFrom fill gaps and leave existing
 * entries alone. AssignDefinedPropertiesTo goes the other way and overwrites the values of a
 * runtime sheet with the saved ones.
 */
#include "Runtime/Shaders/OrvexPropertySheet.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kVector2fMetaFlags = 0x200000;

// The stored forms: a key as its property name, and the value types under their stored names.
struct SavedName {
    std::string name;
    static const char* GetTypeString() { return "FastPropertyName"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(name, "name");
    }
};

struct SavedVector2 {
    Vector2f value;
    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value.x, "x");
        transfer.Transfer(value.y, "y");
    }
};

struct SavedTexEnv {
    OrvexTexEnv value;
    static const char* GetTypeString() { return "OrvexTexEnv"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value.m_Texture, "m_Texture");
        // Scale and offset travel in wrapper copies that carry the stored type name. The copy-back
        // below is what brings values that were read into the entry; when writing, it puts the
        // same numbers back.
        SavedVector2 scale{value.m_Scale};
        transfer.Transfer(scale, "m_Scale", kVector2fMetaFlags);
        SavedVector2 offset{value.m_Offset};
        transfer.Transfer(offset, "m_Offset", kVector2fMetaFlags);
        value.m_Scale = scale.value;
        value.m_Offset = offset.value;
    }
};

struct SavedColor {
    ColorRGBAf value;
    static const char* GetTypeString() { return "ColorRGBA"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value.r, "r");
        transfer.Transfer(value.g, "g");
        transfer.Transfer(value.b, "b");
        transfer.Transfer(value.a, "a");
    }
};

// A list of pairs stored under the type name of a map. Unlike a real map it keeps the order of the
// stored entries and any repeated names until TransferSavedMap settles them.
template <class Stored>
struct SavedMap {
    std::vector<std::pair<SavedName, Stored>> entries;
    static const char* GetTypeString() { return "map"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.TransferSTLStyleArray(entries);
    }
};

// Store and Load let TransferSavedMap handle the three value types with one body; floats need no
// wrapper and pass straight through. The references Load returns point into the stored entry, so
// the value has to be copied while that entry lives.
SavedTexEnv Store(const OrvexTexEnv& value) { return SavedTexEnv{value}; }
SavedColor Store(const ColorRGBAf& value) { return SavedColor{value}; }
float Store(float value) { return value; }
const OrvexTexEnv& Load(const SavedTexEnv& stored) { return stored.value; }
const ColorRGBAf& Load(const SavedColor& stored) { return stored.value; }
float Load(float stored) { return stored; }

// Written in key order; reading empties the map and keeps the first of repeated names.
template <class Stored, class TransferFunction, class Map>
void TransferSavedMap(TransferFunction& transfer, Map& map, const char* name) {
    SavedMap<Stored> saved;
    // A remapping pass fills the list here too, because it needs the current references to work
    // on.
    if (!TransferFunction::IsReading()) {
        saved.entries.reserve(map.size());
        for (const auto& entry : map) {
            Quillet::FastPropertyName key;
            key.index = entry.first;
            const char* propertyName = key.GetName();
            // A std::string must not be built from a null pointer, so an id without a name gets an
            // empty one.
            saved.entries.emplace_back(SavedName{propertyName != nullptr ? propertyName : ""}, Store(entry.second));
        }
    }
    transfer.Transfer(saved, name);
    if (TransferFunction::IsReading()) {
        map.clear();
        // The id is looked up again from the name, so stored data does not depend on the ids of
        // the run that wrote it.
        for (const auto& entry : saved.entries)
            map.emplace(Quillet::FastPropertyName(entry.first.name.c_str()).index, Load(entry.second));
    } else if (TransferFunction::IsRemapPPtrTransfer()) {
        size_t index = 0;
        // Remapping may have changed the references in the list, so they are copied back by
        // position. This works because the list was filled by walking the same unchanged map: the
        // third map entry takes entries[2].
        for (auto& entry : map) entry.second = Load(saved.entries[index++].second);
    }
}

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void OrvexPropertySheet::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    // Reading and writing run this same sequence, so changing a name or the order changes the
    // stored form.
    transfer.SetVersion(2);
    TransferSavedMap<SavedTexEnv>(transfer, m_TexEnvs, "m_TexEnvs");
    TransferSavedMap<float>(transfer, m_Floats, "m_Floats");
    TransferSavedMap<SavedColor>(transfer, m_Colors, "m_Colors");
}

// The template body is visible only here, so a transfer type used from another source file needs
// its own line or linking fails.
template void OrvexPropertySheet::Transfer(BinaryWriteTransfer&);
template void OrvexPropertySheet::Transfer(BinaryReadTransfer&);
template void OrvexPropertySheet::Transfer(ReferenceRemapTransfer&);
template void OrvexPropertySheet::Transfer(TypeTreeTransfer&);

bool OrvexPropertySheet::AddNewShaderProperties(const Quillet::PropertySheet& defaults) {
    bool added = false;
    // For an id that is already saved, emplace changes nothing and yields false, so only new ids
    // turn the result true.
    for (const auto& entry : defaults.GetFloats()) added |= m_Floats.emplace(entry.first, entry.second).second;
    // A texture's scale-offset and texel size live among the sheet's vectors, and the texture
    // entry points at them. Collecting those addresses lets the next loop recognise such vectors
    // and keep them from being saved as colours. It must walk the vectors by reference, since a
    // copy would have another address.
    std::set<const float*> companions;
    for (const auto& entry : defaults.GetTextures()) {
        companions.insert(entry.second.scaleOffset);
        companions.insert(entry.second.texelSize);
    }
    for (const auto& entry : defaults.GetVectors()) {
        if (companions.count(&entry.second.x) != 0) continue;
        const Vector4f& v = entry.second;
        added |= m_Colors.emplace(entry.first, ColorRGBAf(v.x, v.y, v.z, v.w)).second;
    }
    for (const auto& entry : defaults.GetTextures()) {
        if (m_TexEnvs.count(entry.first) != 0) continue;
        // The placement is taken from the default's matrix, with scale on the diagonal and offset
        // in the last column. Elements [0]=2, [5]=3, [12]=0.5 and [13]=0 give scale (2, 3) and
        // offset (0.5, 0). Without a texEnv it stays at scale 1 and offset 0. The texture
        // reference is left unset in both cases.
        OrvexTexEnv saved;
        if (entry.second.texEnv != nullptr) {
            const Matrix4x4f& matrix = entry.second.texEnv->GetMatrix();
            saved.m_Scale = Vector2f(matrix[0], matrix[5]);
            saved.m_Offset = Vector2f(matrix[12], matrix[13]);
        }
        m_TexEnvs.emplace(entry.first, saved);
        added = true;
    }
    return added;
}

void OrvexPropertySheet::AssignDefinedPropertiesTo(Quillet::PropertySheet& sheet) const {
    // Ids are gathered before any setter runs, so the sheet is never modified while one of its own
    // containers is being iterated. Only ids present on both sides are written: with 3 and 5 in
    // the sheet and 5 and 8 saved, only 5 changes.
    std::vector<int32_t> ids;
    for (const auto& entry : sheet.GetFloats()) ids.push_back(entry.first);
    for (int32_t id : ids) {
        auto saved = m_Floats.find(id);
        if (saved != m_Floats.end()) sheet.SetFloat(id, saved->second);
    }
    ids.clear();
    for (const auto& entry : sheet.GetVectors()) ids.push_back(entry.first);
    const bool linear = IsLinearColorSpace();
    for (int32_t id : ids) {
        auto saved = m_Colors.find(id);
        if (saved == m_Colors.end()) continue;
        // m_Colors also holds plain vectors, which must reach the sheet unconverted, so the sheet
        // is asked which ids are colours. The saved value itself stays in gamma space.
        const ColorRGBAf color = linear && sheet.IsColorProperty(id) ? GammaToLinearSpace(saved->second) : saved->second;
        sheet.SetVector(id, Vector4f(color.r, color.g, color.b, color.a));
    }
    ids.clear();
    for (const auto& entry : sheet.GetTextures()) ids.push_back(entry.first);
    for (int32_t id : ids) {
        auto saved = m_TexEnvs.find(id);
        if (saved == m_TexEnvs.end()) continue;
        const OrvexTexEnv& texEnv = saved->second;
        sheet.SetTextureWithPlacement(id, texEnv.m_Texture.Get(), texEnv.m_Scale.x,
                                      texEnv.m_Scale.y, texEnv.m_Offset.x, texEnv.m_Offset.y);
    }
}

// Inserting a range skips keys that exist, so an entry is kept or taken whole. With 7=0.2 here and
// 7=0.9, 9=1 in the other, the floats become 7=0.2, 9=1. A texture entry without a texture still
// blocks the other's entry.
void OrvexPropertySheet::MergeMissingFrom(const OrvexPropertySheet& other) {
    m_TexEnvs.insert(other.m_TexEnvs.begin(), other.m_TexEnvs.end());
    m_Floats.insert(other.m_Floats.begin(), other.m_Floats.end());
    m_Colors.insert(other.m_Colors.begin(), other.m_Colors.end());
}
