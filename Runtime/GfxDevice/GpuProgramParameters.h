// What one compiled program reads: plain values, textures, buffers, uniform blocks and the
// per-object built-ins the device fills. PrepareValues lays a property sheet's values out in a
// flat buffer in the order the device uploads them.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"

namespace Quillet { class PropertySheet; class TexEnv; }

// The ordinary property names a program reads, sorted, with the bytes their values take.
struct PropertyNamesSet {
    dynamic_array<int32_t> names{kMemDynamicArray};
    uint32_t valueSize = 0;
    // True when the id was new.
    bool Insert(int32_t id);
};

// Slots the tracker records, so values can be refreshed without name lookups.
struct PropertyUseTracker {
    struct ValueEntry {
        int32_t name;
        const void* address;  // null: the property was missing
        uint32_t offset;
    };
    struct TextureEntry {
        int32_t name;
        int32_t samplerIndex;
        const Quillet::TexEnv* texEnv;
        int32_t dimension;
        uint32_t offset;
        uint32_t flags;  // bit 0: texture from global/built-in; bit 1: its matrix too
    };
    dynamic_array<ValueEntry> floats{kMemDynamicArray};
    dynamic_array<ValueEntry> vectors{kMemDynamicArray};
    dynamic_array<ValueEntry> matrices{kMemDynamicArray};
    dynamic_array<ValueEntry> buffers{kMemDynamicArray};
    dynamic_array<TextureEntry> textures{kMemDynamicArray};
};

class GpuProgramParameters {
public:
    struct ValueParameter {
        int32_t name;
        int32_t index;
        int32_t arraySize;
        int32_t type;  // 0 float, 1 integer, 2 boolean
        uint8_t rows;
        uint8_t columns;
    };
    struct TextureParameter {
        int32_t name;
        int32_t index;
        int32_t samplerIndex;
        int32_t dimension;
    };
    struct BufferParameter {
        int32_t name;
        int32_t index;
    };
    struct ConstantBuffer {
        int32_t name;
        dynamic_array<ValueParameter> valueParams{kMemDynamicArray};
        int32_t size;
        int32_t bindIndex;
    };
    enum Status { kStatusEmpty = 0, kStatusChanged = 1, kStatusReady = 2 };

    GpuProgramParameters() = default;
    GpuProgramParameters(const GpuProgramParameters&) = delete;
    GpuProgramParameters& operator=(const GpuProgramParameters&) = delete;

    // False (nothing added, error logged) for a shape outside 1-4 rows and columns: the value slots
    // hold at most 16 floats.
    bool AddVectorParam(int index, int type, int columns, const char* name, int blockIndex, PropertyNamesSet* names);
    bool AddMatrixParam(int index, const char* name, int rows, int columns, int blockIndex, PropertyNamesSet* names);
    void AddTextureParam(int index, int samplerIndex, const char* name, int dimension, PropertyNamesSet* names);
    void AddBufferParam(int index, const char* name, PropertyNamesSet* names);
    void AddConstantBuffer(int32_t name, int32_t size, int32_t bindIndex);

    void MakeReady();
    bool IsReady() const { return m_Status == kStatusReady; }
    const ValueParameter* FindParam(int32_t name, int& blockIndex) const;
    const TextureParameter* FindTextureParam(int32_t name, int dimension) const;

    uint8_t* PrepareValues(const Quillet::PropertySheet* sheet, uint8_t* buffer, const uint8_t* bufferStart,
                           PropertyUseTracker* tracker, bool& missing);

    const dynamic_array<ValueParameter>& GetValueParams() const { return m_ValueParams; }
    const std::vector<TextureParameter>& GetTextureParams() const { return m_TextureParams; }
    const dynamic_array<BufferParameter>& GetBufferParams() const { return m_BufferParams; }
    std::vector<ConstantBuffer>& GetConstantBuffers() { return m_ConstantBuffers; }
    const std::vector<ConstantBuffer>& GetConstantBuffers() const { return m_ConstantBuffers; }
    const BuiltinInstanceParamTable& GetBuiltinParams() const { return m_BuiltinParams; }
    uint32_t GetValuesSize() const { return m_ValuesSize; }
    int GetStatus() const { return m_Status; }

private:
    struct NameLookup {
        int32_t name;
        int32_t position;  // block index in the low 16 bits (-1 plain), position in the high 16
    };
    dynamic_array<ValueParameter>& ValueList(int blockIndex);
    int BlockId(int blockIndex) const;
    uint8_t* WriteValues(const dynamic_array<ValueParameter>& params, const Quillet::PropertySheet* sheet,
                         uint8_t* out, const uint8_t* start, PropertyUseTracker* tracker);

    dynamic_array<ValueParameter> m_ValueParams{kMemDynamicArray};
    dynamic_array<NameLookup> m_NameLookup{kMemDynamicArray};
    std::vector<TextureParameter> m_TextureParams;
    dynamic_array<BufferParameter> m_BufferParams{kMemDynamicArray};
    std::vector<ConstantBuffer> m_ConstantBuffers;
    BuiltinInstanceParamTable m_BuiltinParams;
    uint32_t m_ValuesSize = 0;
    int32_t m_Status = kStatusEmpty;
};
