/*
 * Stores the position given at creation; the field stays public and writable because the registry
 * lowers it when earlier entries leave.
 */
#include "Managed/VectorLines/IndexHandle.h"

#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace VectorLines {

void IndexHandle::ctor(int32_t value) { index = value; }

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::IndexHandle, VectorLines::kVectorLinesImage, "VectorLines", "IndexHandle") {
    c.field(ORVEX_FIELD(Public, index)).ctor(ORVEX_METHOD(Public, ctor), {"index"});
}
