/*
 * Registers the cap placements with the script runtime by name; the numbers have to stay equal to
 * the header's enum.
 */
#include "Managed/VectorLines/CapPlacement.h"

#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(VectorLines::CapPlacement, VectorLines::kVectorLinesImage, "VectorLines", "CapPlacement") {
    c.constant("StartOnly", 0).constant("BothEnds", 1).constant("BothVariant", 2).constant("EndOnly", 3).constant("NoCaps", 4);
}
