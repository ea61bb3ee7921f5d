/*
 * Registers the attribute class and its two public fields, name and value, with the script
 * runtime.
 */
#include "Managed/MeshKit/MeshDeformXmlAttribute.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformXmlAttribute, MeshKit::kMeshKitImage, "", "MeshDeformXmlAttribute") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, value));
}
