/*
 * Places an object on a blend of splines once per frame. Update and LateUpdate both offer the
 * frame to Move, and useLateUpdate lets one of them through. Move advances a fraction or a
 * distance, derives the other from the first entry's spline length, and asks GetPoint or
 * GetPointAtDistance for the place. Those two share Blend and differ in how they turn the position
 * into an entry's own parameter. FollowedSpline is the gate: it must have returned a spline before
 * SplineLength may be asked for a length.
 */
#include "Managed/MeshKit/MeshDeformFollower.h"

#include <cmath>

#include "Managed/MeshKit/MeshDeformFollowPath.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/MeshKit/WrappedDistance.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// A distance as a fraction of a spline's length; a spline of no length is all at its start.
float PerLength(float distance, float length) { return length > 0 ? distance / length : 0; }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::Quaternion;
using ORVEX_FILE_ID::PerLength;
using Entry = ScriptRef<MeshDeformFollowPath>;

void MeshDeformFollower::ctor() {
    paths = New<System::List<Entry>>();
    lookAhead = 0.001f;
    gizmoSteps = 100;
}

template <class Alpha> OrvexEngine::Vector3 MeshDeformFollower::Blend(Alpha alpha) {
    Vector3 result(0, 0, 0);
    if (!paths || paths->get_Count() == 0) return result;
    float total = 0;
    for (int32_t i = 0; i < paths->get_Count(); ++i) total += paths->get_Item(i)->weight;
    // Weights 2 and -2 add up to 0, so the first weight becomes the total and the shares are 1 and
    // -1. A first weight of 0 as well ends at the origin instead of dividing by zero.
    if (!(total > 0)) total = paths->get_Item(0)->weight;
    if (total == 0) return result;
    for (int32_t i = 0; i < paths->get_Count(); ++i) {
        const Entry entry = paths->get_Item(i);
        // This test has to come before alpha, which may read the spline's length through
        // SplineLength.
        if (!FollowedSpline(entry)) continue;
        const Vector3 local = entry->shape->GetPoint(entry->curveIndex, alpha(entry), entry->shape->byDistance);
        // Points are taken to world space before they are weighted, so shapes with different
        // transforms can be mixed. Weights 1 and 3 give shares of 0.25 and 0.75.
        result = result + entry->shape->get_transform()->TransformPoint(local) * (entry->weight / total);
    }
    return result;
}

OrvexEngine::Vector3 MeshDeformFollower::GetPoint(float at) {
    // The offset is added before the speed factor and so is scaled by it: at 0.25 with offset 0.1
    // and speed 2 the entry reads 0.7.
    return Blend([&](const Entry& entry) { return (at + entry->offset) * entry->speed; });
}

OrvexEngine::Vector3 MeshDeformFollower::GetPointAtDistance(float at) {
    // The distance is divided by the entry's own length, so 5 units are 0.5 of a spline 10 long
    // and 0.25 of one 20 long.
    return Blend([&](const Entry& entry) { return (PerLength(at, SplineLength(entry)) + entry->offset) * entry->speed; });
}

// An index past the shape's splines reads spline 0, whose end the shape answers for it. A shape
// emptied by an import or an edit leaves nothing to follow, and the entry is passed by.
ScriptRef<MeshDeformSpline> MeshDeformFollower::FollowedSpline(const Entry& entry) {
    // A negative index has no fallback and counts as nothing to follow.
    if (!IsLiveReference(entry->shape) || entry->curveIndex < 0) return nullptr;
    const ScriptRef<System::List<ScriptRef<MeshDeformSpline>>>& splines = entry->shape->splines;
    if (splines->get_Count() == 0) return nullptr;
    const ScriptRef<MeshDeformSpline> spline = splines->get_Item(entry->curveIndex < splines->get_Count() ? entry->curveIndex : 0);
    return spline->points->get_Count() > 0 ? spline : nullptr;
}

// Reads through the result without a test, so the caller must know that the entry has a spline to
// follow.
float MeshDeformFollower::SplineLength(const Entry& entry) { return FollowedSpline(entry)->length; }

float MeshDeformFollower::FirstLength() { return SplineLength(paths->get_Item(0)); }

void MeshDeformFollower::Move() {
    const float dt = OrvexEngine::Time::get_deltaTime();
    // The advances that need the first spline's length wait for a first entry with a spline to follow.
    const bool placeable = paths && paths->get_Count() > 0 && FollowedSpline(paths->get_Item(0));
    // A positive duration takes over the advance, and speed is then not read here.
    if (!(duration > 0)) {
        if (mode == MeshDeformFollowMode::Distance) {
            // Wrapping by no length gives no number, which the distance would keep for good.
            if (placeable) distance = FirstLength() > 0 ? WrappedDistance(distance, speed * dt, FirstLength()) : 0;
        } else if (speed != 0) {
            // Speed counts in thousandths of the path per second: at speed 100 the whole path
            // takes 10 seconds. This advance needs no length and runs even when there is nothing
            // to follow.
            fraction += speed / 1000 * dt;
            // An overrun restarts at the other end and drops the excess: 1.02 becomes 0, and -0.02
            // becomes 1 for a negative speed. A fraction that is not a number fails the second
            // test and also returns to 0.
            if (fraction < 0) fraction = 1;
            else if (!(fraction <= 1)) fraction = 0;
        }
    } else if (placeable) {
        elapsed += dt;
        // Restarts the run, also when duration was shortened below the time already elapsed. With
        // duration 4, an elapsed time of 1 gives fraction 0.25, or distance 5 on a spline 20 long.
        if (!(elapsed <= duration)) elapsed = 0;
        fraction = elapsed / duration;
        distance = fraction * FirstLength();
    }
    // Without a first spline the transform stays where it is.
    if (!placeable) return;
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    const bool byDistance = mode == MeshDeformFollowMode::Distance;
    if (byDistance) {
        // The parameter that does not drive the move is kept in step, since the look-ahead below
        // starts from it and a change of mode then carries on from the same place.
        fraction = PerLength(distance, FirstLength());
        own->set_position(GetPointAtDistance(distance) + positionOffset);
    } else {
        distance = fraction * FirstLength();
        own->set_position(GetPoint(fraction) + positionOffset);
    }
    if (!orient) return;
    const Vector3 target = (byDistance ? GetPoint(fraction + lookAhead) : GetPointAtDistance(distance + lookAhead)) + positionOffset;
    // The direction runs from the target back to the object, so local z points away from the point
    // ahead. rotationOffset turns within that frame: (0, 180, 0) makes z face the way of travel.
    // positionOffset is in both points and cancels out.
    own->set_rotation(Quaternion::LookRotation(own->get_position() - target) * Quaternion::Euler(rotationOffset));
}

void MeshDeformFollower::Update() {
    if (!useLateUpdate) Move();
}

void MeshDeformFollower::LateUpdate() {
    if (useLateUpdate) Move();
}

void MeshDeformFollower::OnDrawGizmos() {
    Vector3 prev = GetPoint(0);
    float t = 0;
    for (int32_t count = 0; t < 1; ++count) {
        // A step lost to t's precision, or one back, would never reach the end.
        const float next = t + 1 / gizmoSteps;
        if (!(next > t)) return;
        t = next;
        // Yellow and blue alternate, yellow first, so that the single steps can be told apart.
        OrvexEngine::Gizmos::set_color(count % 2 == 1 ? OrvexEngine::Color(0, 0, 1, 1) : OrvexEngine::Color::get_yellow());
        const Vector3 p = GetPoint(t);
        OrvexEngine::Gizmos::DrawLine(prev, p);
        prev = p;
    }
}

void MeshDeformFollower::OpenHelp() { MeshDeformHelp::Open("follower.html"_s); }

// The shape and index are stored unchecked; FollowedSpline judges them whenever the entry is read.
void MeshDeformFollower::AddPath(const ScriptRef<MeshDeformShape>& shape, int32_t curveIndex, float weight, float pathSpeed, float offset) {
    const Entry entry = New<MeshDeformFollowPath>();
    entry->shape = shape;
    entry->curveIndex = curveIndex;
    entry->weight = weight;
    entry->speed = pathSpeed;
    entry->offset = offset;
    paths->Add(entry);
}

void MeshDeformFollower::AddPath(const ScriptRef<MeshDeformShape>& shape, int32_t curveIndex, float weight) {
    AddPath(shape, curveIndex, weight, 1, 0);
}

int32_t MeshDeformFollower::GetPathCount() { return paths->get_Count(); }

// An index out of range gives none instead of reaching the list.
ScriptRef<MeshDeformFollowPath> MeshDeformFollower::GetPath(int32_t index) {
    return index >= 0 && index < paths->get_Count() ? paths->get_Item(index) : nullptr;
}

// Later entries move down by one. Removing entry 0 hands the next one the role of setting the
// length by which Move measures.
void MeshDeformFollower::RemovePathAt(int32_t index) {
    if (index >= 0 && index < paths->get_Count()) paths->RemoveAt(index);
}

void MeshDeformFollower::RemovePath(const ScriptRef<MeshDeformFollowPath>& path) { paths->Remove(path); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformFollower, MeshKit::kMeshKitImage, "", "MeshDeformFollower") {
    using MeshKit::MeshDeformShape;
    c.field(ORVEX_FIELD(Public, paths)).field(ORVEX_FIELD(Public, fraction)).field(ORVEX_FIELD(Public, distance))
     .field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, lookAhead)).field(ORVEX_FIELD(Public, speed))
     .field(ORVEX_FIELD(Public, orient)).field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, elapsed))
     .field(ORVEX_FIELD(Public, gizmoSteps)).field(ORVEX_FIELD(Public, rotationOffset)).field(ORVEX_FIELD(Public, positionOffset))
     .field(ORVEX_FIELD(Public, useLateUpdate)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, GetPoint), {"fraction"}).method(ORVEX_METHOD(Public, GetPointAtDistance), {"distance"})
     .method(ORVEX_METHOD(Public, Move)).method(ORVEX_METHOD(Public, OpenHelp))
     .method(ORVEX_OVERLOAD(Public, AddPath, void(const ScriptRef<MeshDeformShape>&, int32_t, float, float, float)),
             {"shape", "curveIndex", "weight", "speed", "offset"})
     .method(ORVEX_OVERLOAD(Public, AddPath, void(const ScriptRef<MeshDeformShape>&, int32_t, float)), {"shape", "curveIndex", "weight"})
     .method(ORVEX_METHOD(Public, GetPathCount)).method(ORVEX_METHOD(Public, GetPath), {"index"})
     .method(ORVEX_METHOD(Public, RemovePathAt), {"index"}).method(ORVEX_METHOD(Public, RemovePath), {"path"})
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate)).method(ORVEX_METHOD(Private, OnDrawGizmos));
}
