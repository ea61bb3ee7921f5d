// A read-only view of an open file's bytes in memory, read without a copy into a buffer. Should the
// file be cut while mapped, its lost pages read as zeros, as a short read gives, instead of ending
// the process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

class FileMapping {
public:
    // How many files can be mapped at once; past it, Map refuses and the caller reads instead.
    static constexpr size_t kMaximumMapped = 256;

    FileMapping() = default;
    ~FileMapping() { Unmap(); }
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    // Maps the first `length` bytes of `file`; false, with nothing mapped, when it cannot be.
    bool Map(FILE* file, size_t length);
    void Unmap();
    // Null when nothing is mapped. The pages can be written; the writes stay in this process.
    uint8_t* Data() const { return m_Data; }

private:
    uint8_t* m_Data = nullptr;
    size_t m_Length = 0;
    int m_Slot = -1;
};
