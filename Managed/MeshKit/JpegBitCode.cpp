/*
 * Registers the two fields of a bit code with the script runtime by name.
 */
#include "Managed/MeshKit/JpegBitCode.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::JpegBitCode, MeshKit::kMeshKitImage, "", "JpegBitCode") {
    c.field(ORVEX_FIELD(Public, length)).field(ORVEX_FIELD(Public, code));
}
