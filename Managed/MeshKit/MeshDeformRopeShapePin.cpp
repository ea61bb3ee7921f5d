#include "Managed/MeshKit/MeshDeformRopeShapePin.h"

#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRopeShapePin::Apply(const ScriptRef<MeshDeformRope>& rope) {
    // A shape emptied by an import or an edit has no spline to hold the mass on.
    if (!IsLiveReference(shape) || !MeshDeformLayer::HasFirstSplineKnot(shape)) return;
    rope->masses->get_Item(index)->position = shape->GetPoint(0, alpha, true);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeShapePin, MeshKit::kMeshKitImage, "", "MeshDeformRopeShapePin") {
    c.field(ORVEX_FIELD(Public, shape)).field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, alpha))
     .method(ORVEX_METHOD(Public, Apply), {"rope"});
}
