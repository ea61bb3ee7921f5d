// Per-program cache of uniform values by location: an unchanged upload is a memory comparison.
// A slot is valid only after its first upload, so any first value (integer -1 included) is sent.
#pragma once
#include <cstdint>

class GpuProgramParameters;

class UniformCacheGLES20 {
public:
    UniformCacheGLES20() = default;
    UniformCacheGLES20(const UniformCacheGLES20&) = delete;
    UniformCacheGLES20& operator=(const UniformCacheGLES20&) = delete;
    ~UniformCacheGLES20() { Destroy(); }

    void Create(const GpuProgramParameters* params, int minimumCount, int secondMinimum);
    void Destroy();

    // Locations outside the cache are uploaded without caching; -1 is skipped.
    void Set1(bool isInteger, int location, const void* value) { Set(isInteger, location, value, 1); }
    void Set2(bool isInteger, int location, const void* value) { Set(isInteger, location, value, 2); }
    void Set3(bool isInteger, int location, const void* value) { Set(isInteger, location, value, 3); }
    void Set4(bool isInteger, int location, const void* value) { Set(isInteger, location, value, 4); }
    // Component count 1-4; other counts upload nothing.
    void Set(bool isInteger, int location, const void* value, int components);

    int GetCount() const { return m_Count; }

private:
    struct Slot {
        uint8_t value[16];
    };
    Slot* m_Slots = nullptr;
    uint8_t* m_Valid = nullptr;
    int m_Count = 0;
};
