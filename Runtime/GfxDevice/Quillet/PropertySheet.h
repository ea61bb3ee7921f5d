// Shader property values keyed by property-name ids: floats, vectors, float arrays (matrices are
// 16 floats), texture environments with their "_ST" and "_TexelSize" companions, and buffer handles.
#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"
#include "Runtime/GfxDevice/Quillet/ThreadSharedObject.h"

class Texture;

namespace Quillet {

class PropertySheet : public ThreadSharedObject {
public:
    struct TextureEntry {
        TexEnv* texEnv = nullptr;  // owned
        float* scaleOffset = nullptr;
        float* texelSize = nullptr;
    };
    struct ArrayRange {
        uint32_t first;
        uint32_t count;
    };

    using Floats = std::map<int32_t, float>;
    using Vectors = std::map<int32_t, Vector4f>;
    using Arrays = std::map<int32_t, ArrayRange>;
    using Textures = std::map<int32_t, TextureEntry>;
    using Buffers = std::map<int32_t, int32_t>;

    PropertySheet();
    PropertySheet(const PropertySheet& source);
    PropertySheet& operator=(const PropertySheet&) = delete;
    ~PropertySheet() override;

    size_t GetMemorySize() const;

    void SetFloat(int32_t id, float value) { m_Floats[id] = value; }
    void SetVector(int32_t id, const Vector4f& value) { m_Vectors[id] = value; }
    float* SetVector(int32_t id, float x, float y, float z, float w);
    void SetVectorComponent(int32_t id, int index, float value);
    // False (and nothing stored) when the store would outgrow 32-bit indices.
    bool SetArray(int32_t id, uint32_t count, const float* values);
    const float* GetArray(int32_t id, uint32_t& count) const;
    const int32_t* GetBuffer(int32_t id) const;
    void SetBuffer(int32_t id, int32_t handle) { m_Buffers[id] = handle; }
    void AddColorProperty(int32_t id) { m_ColorSet.insert(id); }
    bool IsColorProperty(int32_t id) const { return m_ColorSet.count(id) != 0; }
    bool HasProperty(int32_t id) const;
    // Forgets the value of one shape: count 1 a float, 4 a vector, 16 an array (whose floats stay
    // in the store until the sheet goes). Values of the other shapes under the id stay.
    void RemoveValue(int32_t id, int count);

    const float* FindFloat(int32_t id) const;
    const Vector4f* FindVector(int32_t id) const;

    TextureEntry& GetOrCreateTextureEntry(int32_t id);
    void ResolveTextureCompanions(int32_t id, TextureEntry& entry);
    // Binds a texture object (or nothing) with its "_TexelSize"; a texture of another dimension
    // than the declared one is reported and bound all the same.
    TextureEntry& SetTexture(int32_t id, Texture* texture);
    TextureEntry& SetTextureWithPlacement(int32_t id, Texture* texture, float scaleX, float scaleY, float offsetX,
                                          float offsetY);
    // Device textures without a texture object (render targets): a non-zero id binds as "2D".
    TexEnv* SetTextureFromId(int32_t id, int32_t textureId, int width, int height, float inverseWidth,
                             float inverseHeight, float uvScaleX, float uvScaleY);
    void SetTextureOffset(int32_t id, float x, float y);
    void SetTextureScale(int32_t id, float x, float y);
    void SetTextureScaleOffsetComponent(int32_t id, int index, float value);
    TexEnv* GetTexEnv(int32_t id) const;
    const TextureEntry* FindTextureEntry(int32_t id) const;

    const Floats& GetFloats() const { return m_Floats; }
    const Vectors& GetVectors() const { return m_Vectors; }
    const Arrays& GetArrays() const { return m_Arrays; }
    const Textures& GetTextures() const { return m_Textures; }
    const Buffers& GetBuffers() const { return m_Buffers; }
    const dynamic_array<float>& GetArrayStore() const { return m_ArrayStore; }

    // The owning material's properties-changed flag (not copied with the sheet): raised when a
    // bound texture's ID, UV scale or mip bias changes.
    void SetOwnerChangedFlag(bool* flag) { m_OwnerChanged = flag; }
    void MarkOwnerChanged() const {
        if (m_OwnerChanged != nullptr) *m_OwnerChanged = true;
    }

private:
    void BindTexture(int32_t id, TextureEntry& entry, Texture* texture);

    Floats m_Floats;
    Vectors m_Vectors;
    Arrays m_Arrays;
    dynamic_array<float> m_ArrayStore;
    Textures m_Textures;
    std::set<int32_t> m_ColorSet;
    Buffers m_Buffers;
    bool* m_OwnerChanged = nullptr;
};

}  // namespace Quillet
