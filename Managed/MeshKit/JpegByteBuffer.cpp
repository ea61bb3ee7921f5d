/*
 * Collects bytes in an array that may be longer than its content: count is the used part, the
 * array's length the capacity. Readers take a trimmed copy, so later writes don't alter it.
 */
#include "Managed/MeshKit/JpegByteBuffer.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstring>

namespace MeshKit {

void JpegByteBuffer::WriteByte(uint8_t value) {
    if (!bytes || count == bytes->GetLength()) {
        // The first write makes 1024 bytes; a full array then doubles to 2048, 4096 and so on.
        ScriptRef<ScriptArrayOf<uint8_t>> grown = ScriptArrayOf<uint8_t>::Create(count < 512 ? 1024 : count * 2);
        if (count > 0) std::memcpy(&(*grown)[0], &(*bytes)[0], static_cast<size_t>(count));
        bytes = grown;
    }
    (*bytes)[count++] = value;
}

ScriptRef<ScriptArrayOf<uint8_t>> JpegByteBuffer::GetAllBytes() {
    ScriptRef<ScriptArrayOf<uint8_t>> all = ScriptArrayOf<uint8_t>::Create(count);
    // Before the first write there is no array to read from.
    if (count > 0) std::memcpy(&(*all)[0], &(*bytes)[0], static_cast<size_t>(count));
    return all;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::JpegByteBuffer, MeshKit::kMeshKitImage, "", "JpegByteBuffer") {
    c.field(ORVEX_FIELD(Private, bytes)).field(ORVEX_FIELD(Private, count))
     .method(ORVEX_METHOD(Public, WriteByte), {"value"}).method(ORVEX_METHOD(Public, GetAllBytes));
}
