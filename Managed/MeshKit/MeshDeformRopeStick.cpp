/*
 * Restores the distance between two masses by moving them along the line that joins them. It
 * writes positions alone, and the length holds until something else moves either mass, such as
 * another constraint.
 */
#include "Managed/MeshKit/MeshDeformRopeStick.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Vector3;

void MeshDeformRopeStick::ctor(int32_t a, int32_t b, float stickLength) {
    massA = a;
    massB = b;
    length = stickLength;
    correction = Vector3(0, 0, 0);
    active = true;
}

void MeshDeformRopeStick::Apply(const ScriptRef<MeshDeformRope>& rope) {
    if (!active) return;
    const ScriptRef<MeshDeformRopeMass> a = rope->masses->get_Item(massA), b = rope->masses->get_Item(massB);
    // Holds the whole way from a to b at first, and is scaled down to one mass's share below.
    correction = b->position - a->position;
    // Coinciding masses give no direction.
    if (correction.x == 0 && correction.y == 0 && correction.z == 0) return;
    const float d = correction.get_magnitude();
    // At distance 3 and length 2 each mass moves 0.5 toward the other. Masses too close give a
    // negative factor and move apart.
    correction = correction * (0.5f * (d - length) * (1 / d));
    a->position = a->position + correction;
    b->position = b->position - correction;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeStick, MeshKit::kMeshKitImage, "", "MeshDeformRopeStick") {
    c.field(ORVEX_FIELD(Public, massA)).field(ORVEX_FIELD(Public, massB)).field(ORVEX_FIELD(Public, length))
     .field(ORVEX_FIELD(Public, correction)).ctor(ORVEX_METHOD(Public, ctor), {"massA", "massB", "length"})
     .method(ORVEX_METHOD(Public, Apply), {"rope"});
}
