// An in-memory kit stream for tests and the fuzz entry.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/PhysicsKit/KitStream.h"

namespace OrvexTest {

// Writes append at the end and reads advance position from the front, so a stream just written can
// be read without a rewind.
class ByteStream : public PhysicsKit::Stream {
public:
    ByteStream() = default;
    ByteStream(const uint8_t* data, size_t size) : bytes(data, data + size) {}
    void WriteBytes(const void* data, size_t size) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    bool ReadBytes(void* data, size_t size) override {
        // Keeps position within bytes, so RemainingBytes can't wrap; a refused read changes
        // nothing.
        if (size > RemainingBytes()) return false;
        // memcpy must not be given null pointers, even for zero bytes.
        if (size) std::memcpy(data, bytes.data() + position, size);
        position += size;
        return true;
    }
    size_t RemainingBytes() const override { return bytes.size() - position; }
    std::vector<uint8_t> bytes;
    size_t position = 0;
};

}  // namespace OrvexTest
