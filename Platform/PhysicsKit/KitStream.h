// The byte stream the kit cooks into and creates meshes from; the engine's in-memory stream implements it.
#pragma once

#include <cstddef>

namespace PhysicsKit {

class Stream {
public:
    virtual ~Stream() = default;
    virtual void WriteBytes(const void* data, size_t size) = 0;
    // False (and nothing read) when fewer than size bytes remain.
    virtual bool ReadBytes(void* data, size_t size) = 0;
    virtual size_t RemainingBytes() const = 0;
};

}  // namespace PhysicsKit
