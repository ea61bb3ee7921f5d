/*
 * Registers the list of triangles around a vertex with the script runtime, its array as a public
 * field.
 */
#include "Managed/MeshKit/MeshDeformRopeVertexTriangles.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(MeshKit::MeshDeformRopeVertexTriangles, MeshKit::kMeshKitImage, "", "MeshDeformRopeVertexTriangles") {
    c.field(ORVEX_FIELD(Public, triangles));
}
