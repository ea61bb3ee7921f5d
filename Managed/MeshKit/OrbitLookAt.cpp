/*
 * Places the object on a circle around target and turns it to a point in front of target, once per
 * Update. The circle lies in target's local XY plane, so it tilts and moves with target. Update
 * stores lookPoint, which OnDrawGizmos reuses for its line.
 */
#include "Managed/MeshKit/OrbitLookAt.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;
using OrvexEngine::Vector3;

void OrbitLookAt::ctor() {
    radius = 4;
    lookAhead = 8;
}

void OrbitLookAt::Update() {
    if (!IsLiveReference(target)) return;
    // turns counts whole circles and is only read here: 0.25 with radius 4 gives a local point of
    // about (0, 4, 0).
    const float a = turns * 3.1415927f * 2;
    const Vector3 local(radius * Mathf::Cos(a), radius * Mathf::Sin(a), 0);
    lookPoint = target->get_forward() * lookAhead + target->get_position();
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    // The move comes before LookAt, since the facing depends on where the object stands.
    own->set_position(target->TransformPoint(local));
    own->LookAt(lookPoint);
}

void OrbitLookAt::OnDrawGizmos() {
    if (IsLiveReference(target)) OrvexEngine::Gizmos::DrawLine(get_transform()->get_position(), lookPoint);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::OrbitLookAt, MeshKit::kMeshKitImage, "", "OrbitLookAt") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, turns))
     .field(ORVEX_FIELD(Public, lookAhead)).field(ORVEX_FIELD(Public, lookPoint)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnDrawGizmos));
}
