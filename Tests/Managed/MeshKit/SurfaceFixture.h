// The surface layers' tests' scene: a "road" builder whose sweep lays a flat strip from x −1 to 1
// along z, and a second builder whose layers follow that sweep.
#pragma once
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"

namespace MeshKitTests {

// SetUp needs the base scene first and ends with a build, so a derived test starts with a finished
// sweep at layer index 0 of the road builder. The road object belongs to the scene; the pointer
// here just refers to it.
class SurfaceFixture : public PieceFixture {
protected:
    void SetUp() override {
        PieceFixture::SetUp();
        road = &m_Scene.Make("road");
        roadBuilder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, *road);
        roadBuilder->alwaysRebuild = false;
        roadPath = AddBehaviour<MeshKit::MeshDeformShape>(m_Scene, m_Scene.Make("road path"));
        SetRoadPath(Vector3(0, 0, 0), Vector3(0, 0, 10));
        const ScriptRef<MeshKit::MeshDeformShape> section = AddBehaviour<MeshKit::MeshDeformShape>(m_Scene, m_Scene.Make("road section"));
        section->splines->Clear();
        section->splines->Add(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)));
        sweep = AddBehaviour<MeshKit::MeshDeformSweepLayer>(m_Scene, *road);
        sweep->pathShape = roadPath;
        sweep->sectionShape = section;
        sweep->sectionRotation = Vector3(0, 0, 0);
        sweep->sectionStep = 0.5f;
        sweep->pathStep = 0.1f;
        roadBuilder->Rebuild();
    }
    // Replaces the path but builds nothing: the caller must mark the road builder dirty, or report
    // the shape change to it, and rebuild. The measured length is overwritten with the exact
    // distance, so expected places carry no summing error.
    void SetRoadPath(Vector3 from, Vector3 to) {
        roadPath->splines->Clear();
        roadPath->splines->Add(StraightSpline(from, to));
        roadPath->splines->get_Item(0)->length = Vector3::Distance(from, to);
    }

    GameObject* road = nullptr;
    ScriptRef<MeshKit::MeshDeformBuilder> roadBuilder;
    ScriptRef<MeshKit::MeshDeformShape> roadPath;
    ScriptRef<MeshKit::MeshDeformSweepLayer> sweep;
};

}  // namespace MeshKitTests
