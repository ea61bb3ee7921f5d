// The rope tests' scene: a rope behaviour with two anchors, masses laid by hand, the world
// playing so that surplus links are destroyed at the end of a frame.
#pragma once
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace MeshKitTests {

using MeshKit::MeshDeformRope;
using MeshKit::MeshDeformRopeMass;


class RopeTest : public testing::Test {
protected:
    void SetUp() override {
        SetIsWorldPlaying(true);
        for (int i = 0; i < 3; ++i) m_Scene.RunFrame();   // past the clock's first frames
        rope = AddBehaviour<MeshDeformRope>(m_Scene, m_Scene.Make("rope"));
        m_Scene.RunFrame();   // the rope starts with nothing to build
        start = Anchor("start", Vector3(0, 0, 0));
        end = Anchor("end", Vector3(10, 0, 0));
    }
    void TearDown() override { SetIsWorldPlaying(false); }
    ScriptRef<OrvexEngine::Transform> Anchor(const char* name, Vector3 position) {
        const ScriptRef<OrvexEngine::Transform> t = Handle(m_Scene.Make(name))->get_transform();
        t->set_position(position);
        return t;
    }
    void BuildBetweenAnchors() {
        rope->startPoint = start;
        rope->endPoint = end;
        rope->Rebuild();
    }
    // Masses at the given places, with the control points the update would make.
    void LayMasses(std::initializer_list<Vector3> positions) {
        rope->masses->Clear();
        for (const Vector3 p : positions) rope->masses->Add(New<MeshDeformRopeMass>(1.0f, p));
    }
    Vector3 MassAt(int32_t i) { return rope->masses->get_Item(i)->position; }
    ScriptRef<ScriptArrayOf<Vector3>> Points(std::initializer_list<Vector3> points) {
        ScriptRef<ScriptArrayOf<Vector3>> array = ScriptArrayOf<Vector3>::Create(int32_t(points.size()));
        int32_t i = 0;
        for (const Vector3 p : points) (*array)[i++] = p;
        return array;
    }

    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<MeshDeformRope> rope;
    ScriptRef<OrvexEngine::Transform> start;
    ScriptRef<OrvexEngine::Transform> end;
};

}  // namespace MeshKitTests
