// Called by the reference-remap transfer for every object reference it visits.
#pragma once
#include <cstdint>

class GenerateIDFunctor {
public:
    // Returns the instance ID to store for the reference (stored only with write-back).
    virtual int32_t RemapID(int32_t instanceID, uint32_t metaFlags) = 0;
    virtual ~GenerateIDFunctor() = default;
};
