/*
 * Stores the two cap ratios exactly as given, with no range check, and registers the class, its
 * fields and its constructor with the script runtime.
 */
#include "Managed/VectorLines/CapStyle.h"

#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace VectorLines {

void CapStyle::ctor(float start, float end) {
    startRatio = start;
    endRatio = end;
}

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::CapStyle, VectorLines::kVectorLinesImage, "VectorLines", "CapStyle") {
    c.field(ORVEX_FIELD(Public, startRatio)).field(ORVEX_FIELD(Public, endRatio))
     .ctor(ORVEX_METHOD(Public, ctor), {"startRatio", "endRatio"});
}
