/*
 * Registers the join styles with the script runtime by name, numbered as in the header's enum.
 */
#include "Managed/VectorLines/JoinStyle.h"

#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(VectorLines::JoinStyle, VectorLines::kVectorLinesImage, "VectorLines", "JoinStyle") {
    c.constant("Bridge", 0).constant("Miter", 1).constant("None", 2);
}
