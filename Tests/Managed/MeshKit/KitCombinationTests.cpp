#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
        loft = AddBehaviour<MeshKit::MeshDeformLoftLayer>(m_Scene, *object);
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
    ScriptRef<MeshKit::MeshDeformLoftLayer> loft;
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

// A frozen loft, or one whose path is gone, writes nothing and keeps its geometry, which the
// builder places after the layers before it: when one of those changed its vertex count, the kept
// faces held the first index they were written for and were drawn over that layer's vertices.
TEST_F(KitCombinationTest, ALoftThatKeepsItsGeometryAfterALayerThatGrewKeepsItsFacesOnItsOwnVertices) {
    // The sweep is sub-mesh 0, the loft's body and cap 1 and 2.
    const auto faces = [&](int32_t submesh) {
        std::vector<int32_t> indices;
        const ScriptRef<ScriptArrayOf<int32_t>> t = builder->mesh->GetTriangles(submesh);
        for (int32_t i = 0; i < t->GetLength(); ++i) indices.push_back((*t)[i]);
        return indices;
    };
    SweepThenLoft();
    loft->startCap = true;
    const ScriptRef<MeshKit::MeshDeformShape> loftPath = loft->pathShape;
    for (const bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "its path gone");
        SetSpline(pathShape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 2)));
        loft->frozen = false;
        loft->pathShape = loftPath;
        builder->Rebuild();
        const std::vector<int32_t> body = faces(1), cap = faces(2);
        ASSERT_EQ(body[2], 20);
        if (frozen) loft->frozen = true;
        else loft->pathShape = nullptr;
        // The sweep's path grows from 4 rows to 8, and the loft's vertices move on by 20.
        SetSpline(pathShape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 4)));
        builder->Rebuild();
        ASSERT_EQ(sweep->GetVertexCount(), 40);
        for (const auto& [submesh, kept] : {std::pair(1, body), std::pair(2, cap)}) {
            const std::vector<int32_t> now = faces(submesh);
            ASSERT_EQ(now.size(), kept.size()) << submesh;
            for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], kept[i] + 20) << submesh << " " << i;
        }
        // Back to building, it writes its faces there itself.
        loft->frozen = false;
        loft->pathShape = loftPath;
        builder->Rebuild();
        EXPECT_EQ(faces(1), [&] { std::vector<int32_t> moved = body; for (int32_t& k : moved) k += 20; return moved; }());
    }
}

}}  // namespace ::ORVEX_FILE_ID
