// While it lives, managed objects come from blocks filled with one byte, with room past each
// object's own bytes, so that a read past an object's end sees that byte and not what an earlier
// block left.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Platform/ScriptRuntime/ScriptHost.h"

namespace OrvexTest {

class FilledScriptMemory {
public:
    explicit FilledScriptMemory(uint8_t fill) : m_Saved(GetScriptHost()) {
        Fill() = fill;
        ScriptHost host = m_Saved;
        host.allocate = &Allocate;
        SetScriptHost(host);
    }
    ~FilledScriptMemory() { SetScriptHost(m_Saved); }
    FilledScriptMemory(const FilledScriptMemory&) = delete;
    FilledScriptMemory& operator=(const FilledScriptMemory&) = delete;

private:
    static uint8_t& Fill() {
        static uint8_t fill = 0;
        return fill;
    }
    static void* Allocate(size_t size, size_t alignment) {
        const size_t rounded = (size + alignment - 1) / alignment * alignment + alignment;
        void* block = std::aligned_alloc(alignment, rounded);
        if (block != nullptr) std::memset(block, Fill(), rounded);
        return block;
    }

    ScriptHost m_Saved;
};

}  // namespace OrvexTest
