/*
 * Records which properties a program reads and writes their current values into a flat byte
 * buffer. The Add methods fill the lists and add up the space needed; MakeReady then sorts the
 * value lists and builds the name lookup. PrepareValues writes plain values, constant-buffer
 * values, textures and buffers in that order, and value entries carry no names, so a reader
 * depends on the same order. An optional tracker notes where selected properties came from and at
 * which offset they were written.
 */
#include "Runtime/GfxDevice/GpuProgramParameters.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/TexEnvData.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"

namespace { namespace ORVEX_FILE_ID {

// Four floats; a single float takes a whole slot as well.
constexpr uint32_t kVectorSize = 16;
// A 4-byte count followed by 16 floats: 4 + 64 = 68.
constexpr uint32_t kMatrixSize = 68;
// The struct is copied into the buffer byte for byte, so this has to be its exact size.
constexpr uint32_t kTextureSize = sizeof(TexEnvData);
constexpr uint32_t kBufferSize = 4;

// The size grows only when the id is new to the set, so a name shared by several parameters is
// counted once. Built-in properties are left out.
void NoteName(PropertyNamesSet* names, int32_t id, uint32_t size) {
    if (names == nullptr || Quillet::IsBuiltinPropertyId(id)) return;
    if (names->Insert(id)) names->valueSize += size;
}

bool ShapeFits(const char* name, int rows, int columns) {
    if (rows >= 1 && rows <= 4 && columns >= 1 && columns <= 4) return true;
    ErrorString(FormatString("Shader parameter '%s' has an unsupported shape of %i rows and %i columns", name, rows, columns));
    return false;
}

bool TrackedSource(int source) {
    return source == Quillet::kPropertySourceGlobal || source == Quillet::kPropertySourceBuiltin;
}

// Records a global or built-in value with its address, and a property that was not found with a
// null address. Values from other sources get no entry.
void Track(dynamic_array<PropertyUseTracker::ValueEntry>* list, int source, int32_t name, const void* address,
           uint32_t offset) {
    if (list == nullptr) return;
    if (TrackedSource(source)) list->push_back({name, address, offset});
    else if (source == Quillet::kPropertySourceNotFound) list->push_back({name, nullptr, offset});
}

template <typename Param>
void SortByName(dynamic_array<Param>& params) {
    // Orders by id number, not by the name's text. The stable sort keeps parameters with equal ids
    // in the order they were added.
    std::stable_sort(params.begin(), params.end(), [](const Param& a, const Param& b) { return a.name < b.name; });
}

}}  // namespace ::ORVEX_FILE_ID

// Keeps the ids sorted and unique by binary search: adding 5 to {3, 7} puts it before 7, and
// adding it again returns false.
bool PropertyNamesSet::Insert(int32_t id) {
    auto where = std::lower_bound(names.begin(), names.end(), id);
    if (where != names.end() && *where == id) return false;
    names.insert(where, id);
    return true;
}

// An index that matches no existing block falls back to the plain list, so a constant buffer has
// to be added before its parameters.
dynamic_array<GpuProgramParameters::ValueParameter>& GpuProgramParameters::ValueList(int blockIndex) {
    if (blockIndex >= 0 && (size_t)blockIndex < m_ConstantBuffers.size()) return m_ConstantBuffers[blockIndex].valueParams;
    return m_ValueParams;
}

int GpuProgramParameters::BlockId(int blockIndex) const {
    return blockIndex >= 0 && (size_t)blockIndex < m_ConstantBuffers.size() ? m_ConstantBuffers[blockIndex].name : -1;
}

bool GpuProgramParameters::AddVectorParam(int index, int type, int columns, const char* name, int blockIndex,
                                          PropertyNamesSet* names) {
    using namespace ORVEX_FILE_ID;
    if (!ShapeFits(name, 1, columns)) return false;
    const int32_t id = Quillet::FastPropertyName(name).index;
    // A built-in instance parameter goes into its own list and ends here: it takes no space in the
    // value buffer and is not noted in names.
    if (AddBuiltinInstanceVectorParam(m_BuiltinParams, name, index, columns, BlockId(blockIndex))) return true;
    ValueList(blockIndex).push_back({id, index, 1, type, 1, (uint8_t)columns});
    m_ValuesSize += kVectorSize;
    // Makes the next MakeReady sort again and rebuild the lookup.
    m_Status = kStatusChanged;
    NoteName(names, id, kVectorSize);
    return true;
}

bool GpuProgramParameters::AddMatrixParam(int index, const char* name, int rows, int columns, int blockIndex,
                                          PropertyNamesSet* names) {
    using namespace ORVEX_FILE_ID;
    if (!ShapeFits(name, rows, columns)) return false;
    const int32_t id = Quillet::FastPropertyName(name).index;
    if (AddBuiltinInstanceMatrixParam(m_BuiltinParams, name, index, rows, columns, BlockId(blockIndex))) return true;
    ValueList(blockIndex).push_back({id, index, 1, 0, (uint8_t)rows, (uint8_t)columns});
    // Reserves the full size for smaller matrices too, because WriteValues asks for at least 16
    // floats.
    m_ValuesSize += kMatrixSize;
    m_Status = kStatusChanged;
    NoteName(names, id, kMatrixSize);
    return true;
}

// Textures stay in the order they were added, as MakeReady sorts just the value lists.
void GpuProgramParameters::AddTextureParam(int index, int samplerIndex, const char* name, int dimension,
                                           PropertyNamesSet* names) {
    using namespace ORVEX_FILE_ID;
    const int32_t id = Quillet::FastPropertyName(name).index;
    m_TextureParams.push_back({id, index, samplerIndex, dimension});
    m_ValuesSize += kTextureSize;
    m_Status = kStatusChanged;
    NoteName(names, id, kTextureSize);
}

// Leaves m_Status alone, since buffers are neither sorted nor part of the name lookup.
void GpuProgramParameters::AddBufferParam(int index, const char* name, PropertyNamesSet* names) {
    using namespace ORVEX_FILE_ID;
    const int32_t id = Quillet::FastPropertyName(name).index;
    m_BufferParams.push_back({id, index});
    m_ValuesSize += kBufferSize;
    NoteName(names, id, kBufferSize);
}

// The order of these calls sets the block index that the vector and matrix methods take.
void GpuProgramParameters::AddConstantBuffer(int32_t name, int32_t size, int32_t bindIndex) {
    ConstantBuffer& buffer = m_ConstantBuffers.emplace_back();
    buffer.name = name;
    buffer.size = size;
    buffer.bindIndex = bindIndex;
}

void GpuProgramParameters::MakeReady() {
    using namespace ORVEX_FILE_ID;
    if (m_Status != kStatusChanged) return;
    m_NameLookup.clear();
    // Sorting has to come before the lookup is filled, because the entries store positions in the
    // sorted list.
    SortByName(m_ValueParams);
    // The low 16 bits hold the block, with 0xFFFF for the plain list, and the high 16 bits the
    // position: plain position 2 becomes 0x0002FFFF.
    for (size_t i = 0; i < m_ValueParams.size(); ++i)
        m_NameLookup.push_back({m_ValueParams[i].name, (int32_t)(0xFFFFu | ((uint32_t)i << 16))});
    for (size_t block = 0; block < m_ConstantBuffers.size(); ++block) {
        dynamic_array<ValueParameter>& params = m_ConstantBuffers[block].valueParams;
        SortByName(params);
        // Same packing with a real block number: position 3 in block 1 becomes 0x00030001.
        for (size_t i = 0; i < params.size(); ++i)
            m_NameLookup.push_back({params[i].name, (int32_t)((uint32_t)block | ((uint32_t)i << 16))});
    }
    // Plain entries were pushed first and the sort is stable, so when a name is in both places
    // FindParam meets the plain one first.
    std::stable_sort(m_NameLookup.begin(), m_NameLookup.end(),
                     [](const NameLookup& a, const NameLookup& b) { return a.name < b.name; });
    m_Status = kStatusReady;
}

// Relies on the lookup from the last MakeReady; parameters added since then are not found by it.
const GpuProgramParameters::ValueParameter* GpuProgramParameters::FindParam(int32_t name, int& blockIndex) const {
    for (const NameLookup& entry : m_NameLookup) {
        if (entry.name != name) continue;
        const uint32_t packed = (uint32_t)entry.position;
        // The signed cast turns 0xFFFF into -1, which selects the plain list: 0x0002FFFF gives
        // block -1 and position 2.
        const int block = (int16_t)(packed & 0xFFFFu);
        const uint32_t position = packed >> 16;
        const dynamic_array<ValueParameter>& list = block < 0 ? m_ValueParams : m_ConstantBuffers[block].valueParams;
        // A position past the end gives null and leaves blockIndex unchanged.
        if (position >= list.size()) return nullptr;
        blockIndex = block;
        return &list[position];
    }
    return nullptr;
}

// Name and dimension must both match, so one name can be listed with several dimensions.
const GpuProgramParameters::TextureParameter* GpuProgramParameters::FindTextureParam(int32_t name, int dimension) const {
    for (const TextureParameter& param : m_TextureParams)
        if (param.name == name && param.dimension == dimension) return &param;
    return nullptr;
}

// Writes the values in list order and returns the position after the last byte, where the next
// call carries on. The buffer must have room for everything the list writes.
uint8_t* GpuProgramParameters::WriteValues(const dynamic_array<ValueParameter>& params,
                                           const Quillet::PropertySheet* sheet, uint8_t* out, const uint8_t* start,
                                           PropertyUseTracker* tracker) {
    using namespace ORVEX_FILE_ID;
    for (const ValueParameter& param : params) {
        int source = 0;
        if (param.rows == 1 && param.arraySize == 1) {
            // Unused components stay zero: a float of 0.5 is written as (0.5, 0, 0, 0).
            float value[4] = {0, 0, 0, 0};
            if (param.columns == 1) {
                const float* found = Quillet::LookupFloat(sheet, param.name, source);
                value[0] = *found;
                Track(tracker ? &tracker->floats : nullptr, source, param.name, found, (uint32_t)(out - start));
            } else {
                const Vector4f* found = Quillet::LookupVector(sheet, param.name, source);
                // Copies four floats whatever the column count, so a two-column vector also brings
                // its z and w.
                std::memcpy(value, &found->x, sizeof(value));
                Track(tracker ? &tracker->vectors : nullptr, source, param.name, found, (uint32_t)(out - start));
            }
            std::memcpy(out, value, sizeof(value));
            out += kVectorSize;
            continue;
        }
        // Raises small shapes to a full matrix: 3 by 3 needs 9 but asks for 16.
        const int wanted = std::max(16, param.rows * param.arraySize * param.columns);
        int count = 0;
        const float* values = Quillet::LookupFloatArray(sheet, param.name, wanted, count, source);
        // The count goes in front so that a reader knows how many floats follow; the entry takes 4
        // + 4 * count bytes.
        const int32_t countWord = count;
        std::memcpy(out, &countWord, sizeof(countWord));
        out += sizeof(countWord);
        // Tracked after the count is written, so the offset points at the floats and not at the
        // count.
        Track(tracker ? &tracker->matrices : nullptr, source, param.name, values, (uint32_t)(out - start));
        std::memcpy(out, values, (size_t)count * sizeof(float));
        out += (size_t)count * sizeof(float);
    }
    return out;
}

// Offsets in the tracker are measured from bufferStart, which may lie before buffer when other
// data comes first.
uint8_t* GpuProgramParameters::PrepareValues(const Quillet::PropertySheet* sheet, uint8_t* buffer,
                                             const uint8_t* bufferStart, PropertyUseTracker* tracker, bool& missing) {
    using namespace ORVEX_FILE_ID;
    // Must run first, as the values below are written in sorted order.
    MakeReady();
    uint8_t* out = WriteValues(m_ValueParams, sheet, buffer, bufferStart, tracker);
    for (const ConstantBuffer& block : m_ConstantBuffers) out = WriteValues(block.valueParams, sheet, out, bufferStart, tracker);

    for (const TextureParameter& param : m_TextureParams) {
        int source = 0;
        Quillet::TexEnv* env = Quillet::LookupTexEnv(sheet, param.name, param.dimension, source);
        TexEnvData data;
        env->PrepareData(param.name, param.samplerIndex, sheet, data);
        std::memcpy(out, &data, sizeof(data));
        if (tracker) {
            if (source == Quillet::kPropertySourceNotFound) {
                // Set only when a tracker is given, and not cleared here, so the caller starts it
                // at false.
                missing = true;
            } else {
                // Bit 1 means the texture comes from a tracked source, bit 2 that its matrix does
                // or was not found; 3 means both. With 0 no entry is added.
                uint32_t flags = TrackedSource(source) ? 1u : 0u;
                const int32_t matrixName = param.samplerIndex != -1 ? param.samplerIndex : env->GetMatrixProperty();
                if (matrixName != -1) {
                    int count = 0, matrixSource = 0;
                    // Called for the source it reports; the returned floats are not used.
                    Quillet::LookupFloatArray(sheet, matrixName, 16, count, matrixSource);
                    if (TrackedSource(matrixSource) || matrixSource == Quillet::kPropertySourceNotFound) flags |= 2u;
                }
                if (flags)
                    tracker->textures.push_back(
                        {param.name, param.samplerIndex, env, param.dimension, (uint32_t)(out - bufferStart), flags});
            }
        }
        // Moves on after the tracking above, which needs the start of this texture's data.
        out += kTextureSize;
    }
    for (const BufferParameter& param : m_BufferParams) {
        int source = 0;
        const int32_t* handle = Quillet::LookupBuffer(sheet, param.name, source);
        std::memcpy(out, handle, sizeof(int32_t));
        Track(tracker ? &tracker->buffers : nullptr, source, param.name, handle, (uint32_t)(out - bufferStart));
        out += kBufferSize;
    }
    // The end of the written data: subtracting buffer gives the number of bytes used.
    return out;
}
