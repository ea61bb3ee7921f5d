/*
 * Turns its object like a wheel by the distance that pathArray's position stands for along its
 * spline. Start keeps the local angles the object began with, and each Update adds the roll to
 * those, so nothing builds up from frame to frame.
 */
#include "Managed/MeshKit/MeshDeformPathWheel.h"

#include "Managed/MeshKit/MeshDeformPathArray.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cmath>

namespace MeshKit {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void MeshDeformPathWheel::ctor() {
    radius = 1;
    axis = 2;
}

void MeshDeformPathWheel::Start() { startEuler = get_transform()->get_localRotation().get_eulerAngles(); }

void MeshDeformPathWheel::Update() {
    if (!IsLiveReference(pathArray) || !IsLiveReference(pathArray->shape)) return;
    // A wheel without a radius, or a rolled distance of 0/0, keeps the start angle.
    float angle = 0;
    if (radius != 0) {
        const float length = pathArray->shape->splines->get_Item(pathArray->curveIndex)->length;
        // position counts in percent of the spline: length 100 and position 10 give a distance of
        // 10, which at radius 1 is 1.59 turns or about 573 degrees, wrapped by Repeat to 213.
        const float distance = length * pathArray->position * 0.01f;
        angle = OrvexEngine::Mathf::Repeat(distance / (6.2831855f * radius) * 3.1415927f * 2 * 57.29578f, 360);
        if (!std::isfinite(angle)) angle = 0;
    }
    Vector3 e = startEuler;
    float* const components[] = {&e.x, &e.y, &e.z};
    // angleOffset is added even when the roll is 0; an axis outside 0 to 2 leaves the start angles
    // alone.
    if (axis >= 0 && axis < 3) *components[axis] += angle + angleOffset;
    get_transform()->set_localRotation(Quaternion::Euler(e));
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformPathWheel, MeshKit::kMeshKitImage, "", "MeshDeformPathWheel") {
    c.field(ORVEX_FIELD(Public, pathArray)).field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, startEuler))
     .field(ORVEX_FIELD(Public, angleOffset)).field(ORVEX_FIELD(Public, axis)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
