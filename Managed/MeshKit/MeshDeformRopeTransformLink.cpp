/*
 * Places the mass at index on the transform, then sets the other mass at the given length from it.
 * The order matters, since the second step measures from the place the first has just written. The
 * other mass takes the whole error, as the pinned one cannot give way.
 */
#include "Managed/MeshKit/MeshDeformRopeTransformLink.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Vector3;

void MeshDeformRopeTransformLink::ctor(int32_t massIndex, int32_t otherIndex, float linkLength,
                                       const ScriptRef<OrvexEngine::Transform>& target) {
    index = massIndex;
    other = otherIndex;
    length = linkLength;
    transform = target;
    active = true;
}

// An anchor destroyed while the rope runs holds its mass no longer.
void MeshDeformRopeTransformLink::Apply(const ScriptRef<MeshDeformRope>& rope) {
    if (!active || !IsLiveReference(transform)) return;
    const ScriptRef<MeshDeformRopeMass> pinned = rope->masses->get_Item(index), moved = rope->masses->get_Item(other);
    pinned->position = transform->get_position();
    // Equal positions leave no displacement behind from the jump.
    pinned->previousPosition = pinned->position;
    const Vector3 v = moved->position - pinned->position;
    // With both masses in one place there is no line to follow, so the other stays put.
    if (!(v != Vector3::get_zero())) return;
    const float d = v.get_magnitude();
    // At distance 3 and length 2 the mass comes 1 nearer; at distance 1 it goes 1 further out.
    moved->position = moved->position - v.get_normalized() * (d - length);
    moved->previousPosition = moved->position;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeTransformLink, MeshKit::kMeshKitImage, "", "MeshDeformRopeTransformLink") {
    c.field(ORVEX_FIELD(Public, transform)).field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, other))
     .field(ORVEX_FIELD(Public, length)).ctor(ORVEX_METHOD(Public, ctor), {"index", "other", "length", "transform"})
     .method(ORVEX_METHOD(Public, Apply), {"rope"});
}
