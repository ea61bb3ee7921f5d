/*
 * Sets one mass to its anchor's position at each Apply, as long as the pin is active and the
 * anchor is live. The mass's previousPosition is left alone, so unlike with the transform link,
 * the move remains visible as a difference between the two.
 */
#include "Managed/MeshKit/MeshDeformRopeTransformPin.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void MeshDeformRopeTransformPin::ctor(int32_t massIndex, const ScriptRef<OrvexEngine::Transform>& target) {
    index = massIndex;
    transform = target;
    // Apply does nothing while this is false, so a new pin switches itself on.
    active = true;
}

// An anchor destroyed while the rope runs holds its mass no longer.
void MeshDeformRopeTransformPin::Apply(const ScriptRef<MeshDeformRope>& rope) {
    if (active && IsLiveReference(transform)) rope->masses->get_Item(index)->position = transform->get_position();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeTransformPin, MeshKit::kMeshKitImage, "", "MeshDeformRopeTransformPin") {
    c.field(ORVEX_FIELD(Public, transform)).field(ORVEX_FIELD(Public, index))
     .ctor(ORVEX_METHOD(Public, ctor), {"index", "transform"}).method(ORVEX_METHOD(Public, Apply), {"rope"});
}
