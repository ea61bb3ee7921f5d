/*
 * Avoids repeating uniform uploads whose value is already recorded for a location. Create sizes
 * two parallel arrays, the stored bytes and a flag per slot, from the program's parameters. Set
 * compares each value with its slot and passes a new or changed one to Upload, which picks the GL
 * call by type and component count. Locations past the arrays still reach Upload, just without
 * being remembered.
 */
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"

#include <algorithm>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"

namespace { namespace ORVEX_FILE_ID {

// GL answers locations of its own choosing; beyond this many slots values go uncached.
constexpr int kMaxCachedLocations = 4096;

void Upload(bool isInteger, int location, const void* value, int components) {
    const GLint* ints = static_cast<const GLint*>(value);
    const GLfloat* floats = static_cast<const GLfloat*>(value);
    switch (components) {
        case 1: isInteger ? gGL.Uniform1iv(location, 1, ints) : gGL.Uniform1fv(location, 1, floats); break;
        case 2: isInteger ? gGL.Uniform2iv(location, 1, ints) : gGL.Uniform2fv(location, 1, floats); break;
        case 3: isInteger ? gGL.Uniform3iv(location, 1, ints) : gGL.Uniform3fv(location, 1, floats); break;
        case 4: isInteger ? gGL.Uniform4iv(location, 1, ints) : gGL.Uniform4fv(location, 1, floats); break;
        default: break;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// The two minimums count as locations, like the parameter indices: with 15 and 7 and a parameter
// at index 20, highest becomes 20 and 21 slots are made. A null params leaves just the minimums to
// decide.
void UniformCacheGLES20::Create(const GpuProgramParameters* params, int minimumCount, int secondMinimum) {
    using namespace ORVEX_FILE_ID;
    Destroy();
    int64_t highest = std::max(minimumCount, secondMinimum);
    if (params) {
        for (const GpuProgramParameters::ValueParameter& param : params->GetValueParams())
            highest = std::max<int64_t>(highest, param.index);
    }
    if (highest + 1 > kMaxCachedLocations) {
        WarningString(FormatString("Uniform location %li is beyond the uniform cache; values above %i go uncached",
                                   (long)highest, kMaxCachedLocations - 1));
        highest = kMaxCachedLocations - 1;
    }
    m_Count = (int)highest + 1;
    m_Slots = static_cast<Slot*>(ORVEX_MALLOC_ALIGNED(kMemGfxDevice, sizeof(Slot) * (size_t)m_Count, 16));
    m_Valid = static_cast<uint8_t*>(ORVEX_MALLOC(kMemGfxDevice, (size_t)m_Count));
    std::memset(m_Slots, 0xFF, sizeof(Slot) * (size_t)m_Count);
    std::memset(m_Valid, 0, (size_t)m_Count);
}

// Zeroing the count along with the pointers makes Set bypass the freed arrays, and a second call
// finds nothing to free.
void UniformCacheGLES20::Destroy() {
    if (m_Slots) ORVEX_FREE(kMemGfxDevice, m_Slots);
    if (m_Valid) ORVEX_FREE(kMemGfxDevice, m_Valid);
    m_Slots = nullptr;
    m_Valid = nullptr;
    m_Count = 0;
}

void UniformCacheGLES20::Set(bool isInteger, int location, const void* value, int components) {
    using namespace ORVEX_FILE_ID;
    if (location < 0 || components < 1 || components > 4) return;
    // GLint and GLfloat both take 4 bytes, so a three-component value compares and stores 12 of
    // the slot's 16 bytes.
    const size_t bytes = (size_t)components * 4;
    if (location < m_Count) {
        Slot& slot = m_Slots[location];
        if (m_Valid[location] && std::memcmp(slot.value, value, bytes) == 0) return;
        std::memcpy(slot.value, value, bytes);
        m_Valid[location] = 1;
    }
    Upload(isInteger, location, value, components);
}
