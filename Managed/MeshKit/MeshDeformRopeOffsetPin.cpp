/*
 * Puts one mass at its anchor's position plus a turned and scaled offset. There is no constructor
 * here, so the anchor, index and offset must be set as fields before Apply.
 */
#include "Managed/MeshKit/MeshDeformRopeOffsetPin.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

// An anchor destroyed while the rope runs holds its mass no longer.
void MeshDeformRopeOffsetPin::Apply(const ScriptRef<MeshDeformRope>& rope) {
    if (!active || !IsLiveReference(transform)) return;
    // MultiplyVector leaves out the translation, so the position is added once. An unturned anchor
    // at (5, 0, 0), scaled by 2, with offset (1, 0, 0) puts the mass at (7, 0, 0).
    rope->masses->get_Item(index)->position = transform->get_position() + transform->get_localToWorldMatrix().MultiplyVector(offset);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeOffsetPin, MeshKit::kMeshKitImage, "", "MeshDeformRopeOffsetPin") {
    c.field(ORVEX_FIELD(Public, transform)).field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, offset))
     .method(ORVEX_METHOD(Public, Apply), {"rope"});
}
