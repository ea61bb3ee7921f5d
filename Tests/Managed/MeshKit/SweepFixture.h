// The sweep and loft tests' scene: a builder object, a straight path shape along z and the
// section shapes, with the sections standing across the path as drawn (no section rotation).
#pragma once
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace MeshKitTests {

class SweepFixture : public testing::Test {
protected:
    void SetUp() override {
        object = &m_Scene.Make("swept");
        builder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, *object);
        pathShape = MakeShape("path", StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 2)));
    }
    ScriptRef<MeshKit::MeshDeformShape> MakeShape(const char* name, const ScriptRef<MeshDeformSpline>& spline) {
        ScriptRef<MeshKit::MeshDeformShape> shape = AddBehaviour<MeshKit::MeshDeformShape>(m_Scene, m_Scene.Make(name));
        SetSpline(shape, spline);
        return shape;
    }
    static void SetSpline(const ScriptRef<MeshKit::MeshDeformShape>& shape, const ScriptRef<MeshDeformSpline>& spline) {
        shape->splines->Clear();
        shape->splines->Add(spline);
    }
    // A sweep of the section along a straight path of the length.
    ScriptRef<MeshKit::MeshDeformSweepLayer> MakeSweep(const ScriptRef<MeshDeformSpline>& section, float pathLength) {
        sectionShape = MakeShape("section", section);
        SetSpline(pathShape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, pathLength)));
        ScriptRef<MeshKit::MeshDeformSweepLayer> sweep = AddBehaviour<MeshKit::MeshDeformSweepLayer>(m_Scene, *object);
        sweep->pathShape = pathShape;
        sweep->sectionShape = sectionShape;
        sweep->sectionRotation = Vector3(0, 0, 0);
        return sweep;
    }

    OrvexTest::BehaviourScene m_Scene;
    GameObject* object = nullptr;
    ScriptRef<MeshKit::MeshDeformBuilder> builder;
    ScriptRef<MeshKit::MeshDeformShape> pathShape;
    ScriptRef<MeshKit::MeshDeformShape> sectionShape;
};

}  // namespace MeshKitTests
