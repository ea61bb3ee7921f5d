// A Huffman code or a coefficient's extra bits: `length` bits right-aligned in `code`, sent
// most significant first.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

struct JpegBitCode {
    int32_t length;
    int32_t code;
};

}  // namespace MeshKit
