/*
 * Starts a point mass at rest, with no force, velocity or collision on it.
 */
#include "Managed/MeshKit/MeshDeformRopeMass.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRopeMass::ctor(float m, Vector3 p) {
    mass = m;
    // Worked out once from the mass, 4 giving 0.25, so whoever changes mass later must set this
    // too.
    inverseMass = 1 / m;
    position = p;
    // Both positions start equal, so no displacement is recorded yet.
    previousPosition = p;
    force = Vector3(0, 0, 0);
    velocity = Vector3(0, 0, 0);
    collided = false;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeMass, MeshKit::kMeshKitImage, "", "MeshDeformRopeMass") {
    c.field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, previousPosition)).field(ORVEX_FIELD(Public, force))
     .field(ORVEX_FIELD(Public, velocity)).field(ORVEX_FIELD(Public, mass)).field(ORVEX_FIELD(Public, inverseMass))
     .field(ORVEX_FIELD(Public, collided)).ctor(ORVEX_METHOD(Public, ctor), {"m", "p"});
}
