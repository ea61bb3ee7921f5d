#include "Managed/MeshKit/MeshDeformSplinePoint.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

OrvexEngine::Vector3 MeshDeformSplinePoint::GetBezierPoint(float t, const ScriptRef<MeshDeformSplinePoint>& next) {
    const float u = 1 - t;
    return position * (u * u * u) + outHandle * (3 * u * u * t) + next->inHandle * (3 * u * t * t) +
           next->position * (t * t * t);
}

OrvexEngine::Vector3 MeshDeformSplinePoint::GetBezierTangent(float t, const ScriptRef<MeshDeformSplinePoint>& next) {
    const float u = 1 - t;
    return position * (-3 * u * u) + outHandle * (3 * u * (1 - 3 * t)) + next->inHandle * (3 * t * (2 - 3 * t)) +
           next->position * (3 * t * t);
}

OrvexEngine::Vector3 MeshDeformSplinePoint::GetUniformPoint(float t, const ScriptRef<MeshDeformSplinePoint>& next) {
    // A table of one entry (a stored step count of 0) has no span to read.
    if (!distances || distances->GetLength() < 2) return GetBezierPoint(t, next);
    ScriptArrayOf<float>& table = *distances;
    const float d = t * segmentLength + table[0];
    const int32_t count = table.GetLength();
    // From the first span: a t rounded to just below 0 (at the border of two segments) reads the
    // start, where the entry before the first was read.
    int32_t i = 1;
    while (i < count - 1 && d >= table[i]) ++i;
    // A zero-length span reads as its start.
    const float span = table[i] - table[i - 1];
    const float fraction = span != 0 ? (d - table[i - 1]) / span : 0;
    return Vector3::Lerp((*samples)[i - 1], (*samples)[i], fraction);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSplinePoint, MeshKit::kMeshKitImage, "", "MeshDeformSplinePoint") {
    c.field(ORVEX_FIELD(Public, distances)).field(ORVEX_FIELD(Public, samples)).field(ORVEX_FIELD(Public, position))
     .field(ORVEX_FIELD(Public, inHandle)).field(ORVEX_FIELD(Public, outHandle)).field(ORVEX_FIELD(Public, segmentLength))
     .field(ORVEX_FIELD(Public, endDistance)).field(ORVEX_FIELD(Public, flag))
     .method(ORVEX_METHOD(Public, GetBezierPoint), {"t", "next"}).method(ORVEX_METHOD(Public, GetBezierTangent), {"t", "next"})
     .method(ORVEX_METHOD(Public, GetUniformPoint), {"t", "next"})
     .attributes(kTypePublic | kTypeSerializable);
}
