/*
 * Registers the line kinds with the script runtime by name, numbered as in the header's enum.
 */
#include "Managed/VectorLines/LineKind.h"

#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(VectorLines::LineKind, VectorLines::kVectorLinesImage, "VectorLines", "LineKind") {
    c.constant("Strip", 0).constant("Segments", 1).constant("Dots", 2);
}
