// The encoder's growing output: bytes appended one at a time, copied out whole at the end.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class JpegByteBuffer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JpegByteBuffer);
public:
    ScriptRef<ScriptArrayOf<uint8_t>> bytes;
    int32_t count;

    void WriteByte(uint8_t value);
    ScriptRef<ScriptArrayOf<uint8_t>> GetAllBytes();
};

}  // namespace MeshKit
