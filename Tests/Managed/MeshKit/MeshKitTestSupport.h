// The kit's tests: vector checks, straight splines and shapes made in a behaviour scene.
#pragma once
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace MeshKitTests {

using MeshKit::MeshDeformSpline;
using MeshKit::MeshDeformSplinePoint;
using OrvexEngine::Vector3;

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight open spline with its handles a third of the way along, tables built.
inline ScriptRef<MeshDeformSpline> StraightSpline(Vector3 from, Vector3 to) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    const Vector3 third = (to - from) / 3;
    s->AddPoint(from, from - third, from + third);
    s->AddPoint(to, to - third, to + third);
    s->UpdateLengths();
    return s;
}

// A closed polygon whose handles lie on its points (straight sides), tables built.
inline ScriptRef<MeshDeformSpline> Polygon(std::initializer_list<Vector3> corners) {
    ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (const Vector3 p : corners) s->AddPoint(p, p, p);
    s->closed = true;
    s->UpdateLengths();
    return s;
}

inline ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// A script component of the class on a new object of the scene.
template <class T> ScriptRef<T> AddBehaviour(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
}

}  // namespace MeshKitTests
