#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Managed/MeshKit/MeshDeformLoftSection.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Tests/Managed/MeshKit/SweepFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;

// A sweep of 5 section points by 4 rows, then a loft of 5 columns by 5 rows, on one builder.
class KitCombinationTest : public SweepFixture {
protected:
    void SweepThenLoft() {
        sweep = MakeSweep(StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)), 2);
        sweep->sectionStep = 0.5f;
        sweep->pathStep = 0.5f;
        const ScriptRef<MeshKit::MeshDeformLoftLayer> loft = AddBehaviour<MeshKit::MeshDeformLoftLayer>(m_Scene, *object);
        loft->pathShape = MakeShape("loft path", StraightSpline(Vector3(5, 0, 0), Vector3(5, 0, 4)));
        loft->sectionRotation = Vector3(0, 0, 0);
        loft->pathDivisions = 4;
        for (const float position : {0.0f, 1.0f}) {
            ScriptRef<MeshKit::MeshDeformLoftSection> section = New<MeshKit::MeshDeformLoftSection>();
            section->shape = sectionShape;
            section->position = position;
            loft->sections->Add(section);
        }
    }
    ScriptRef<MeshKit::MeshDeformSweepLayer> sweep;
};

TEST_F(KitCombinationTest, ASweepAndALoftShareOneMeshAndFollowTheirPath) {
    SweepThenLoft();
    builder->alwaysRebuild = false;
    builder->Rebuild();
    ASSERT_EQ(builder->mesh->get_vertexCount(), 20 + 25);
    EXPECT_EQ(builder->mesh->get_subMeshCount(), 2);
    EXPECT_EQ(builder->mesh->GetTriangles(0)->GetLength(), 3 * 4 * 6);
    EXPECT_EQ(builder->mesh->GetTriangles(1)->GetLength(), 4 * 4 * 6);
    EXPECT_EQ((*builder->mesh->GetTriangles(1))[2], 20);
    auto vertices = builder->mesh->get_vertices();
    ExpectNear((*vertices)[19], Vector3(1, 0, 2), 1e-4f);
    ExpectNear((*vertices)[20], Vector3(4, 0, 0), 1e-4f);
    ExpectNear((*vertices)[44], Vector3(6, 0, 4), 1e-4f);
    // The sweep's path changes: the builder learns of it and rebuilds once it is told.
    SetSpline(pathShape, StraightSpline(Vector3(0, 1, 0), Vector3(0, 1, 3)));
    builder->Rebuild();
    EXPECT_EQ(builder->mesh->get_vertexCount(), 45);
    builder->OnShapeChanged(pathShape);
    EXPECT_TRUE(builder->dirty);
    builder->Rebuild();
    EXPECT_EQ(sweep->rows, 6);
    ASSERT_EQ(builder->mesh->get_vertexCount(), 30 + 25);
    vertices = builder->mesh->get_vertices();
    ExpectNear((*vertices)[29], Vector3(1, 1, 3), 1e-4f);
    ExpectNear((*vertices)[30], Vector3(4, 0, 0), 1e-4f);
    EXPECT_EQ((*builder->mesh->GetTriangles(1))[2], 30);
}


// A disabled sweep takes part without a body; switched off after a build, it still gave the faces
// of that build, which the builder drew over the vertices of the loft that took its place.
TEST_F(KitCombinationTest, ASweepSwitchedOffDrawsNoneOfItsOldFaces) {
    SweepThenLoft();
    builder->Rebuild();
    ASSERT_EQ(builder->mesh->GetTriangles(0)->GetLength(), 3 * 4 * 6);
    sweep->set_enabled(false);
    builder->Rebuild();
    ASSERT_EQ(builder->mesh->get_vertexCount(), 25);
    EXPECT_EQ(builder->mesh->GetTriangles(0)->GetLength(), 0);
    EXPECT_EQ(builder->mesh->GetTriangles(1)->GetLength(), 4 * 4 * 6);
    EXPECT_EQ((*builder->mesh->GetTriangles(1))[2], 0);
    sweep->set_enabled(true);
    builder->Rebuild();
    EXPECT_EQ(builder->mesh->GetTriangles(0)->GetLength(), 3 * 4 * 6);
    EXPECT_EQ((*builder->mesh->GetTriangles(1))[2], 20);
}

}}  // namespace ::ORVEX_FILE_ID
