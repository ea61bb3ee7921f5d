#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Tests/Managed/MeshKit/SweepFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformSweepLayer;

// A sweep whose grid is laid by hand: 4 section points by 5 rows, vertex (r, c) at (c, 0, r).
class SweepSurfaceTest : public SweepFixture {
protected:
    ScriptRef<MeshDeformSweepLayer> MakeGrid(float pathLength) {
        ScriptRef<MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(0, 0, 0), Vector3(3, 0, 0)), pathLength);
        sweep->sectionPoints = ScriptArrayOf<Vector3>::Create(4);
        sweep->sectionNormals = ScriptArrayOf<Vector3>::Create(4);
        for (int32_t c = 0; c < 4; ++c) (*sweep->sectionNormals)[c] = Vector3(0, float(c), 0);
        sweep->rows = 5;
        sweep->vertices = ScriptArrayOf<Vector3>::Create(20);
        for (int32_t r = 0; r < 5; ++r)
            for (int32_t c = 0; c < 4; ++c) (*sweep->vertices)[r * 4 + c] = Vector3(float(c), 0, float(r));
        return sweep;
    }
};

TEST_F(SweepSurfaceTest, InsideTheGridPointsAreInterpolated) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeGrid(20);
    Vector3 step, normal, across, along, sectionNormal;
    // Between vertex (2, 1) and (2, 2).
    ExpectNear(sweep->EvaluateSurfaceStep(builder, 0.5f, 0.5f, 0.5f, step), Vector3(1.5f, 0, 2));
    ExpectNear(step, Vector3(1.5f, 0, 2.5f));
    ExpectNear(sweep->EvaluateSurfaceFrame(builder, 0.5f, 0.5f, 0, step, normal, across, along), Vector3(1.5f, 0, 2));
    ExpectNear(across, Vector3(1, 0, 0));
    ExpectNear(along, Vector3(0, 0, 1));
    ExpectNear(normal, Vector3(0, -1, 0));
    ExpectNear(sweep->EvaluateSurface(builder, 0.5f, 0.5f), Vector3(1.5f, 0, 2));
    ExpectNear(sweep->EvaluateSurfaceWithSectionNormal(builder, 0.5f, 0.5f, 0, step, sectionNormal), Vector3(1.5f, 0, 2));
    ExpectNear(sectionNormal, Vector3(0, 1.5f, 0));
}

TEST_F(SweepSurfaceTest, UAtOneIsClampedOrWrapped) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeGrid(20);
    Vector3 step, normal;
    // Clamping queries read 0.9999: just before the last column.
    EXPECT_NEAR(sweep->EvaluateSurfaceStep(builder, 1, 0.5f, 0, step).x, 3 * 0.9999f, 1e-4f);
    EXPECT_NEAR(sweep->EvaluateSurfaceNormal(builder, 1.5f, 0.5f, 0, step, normal).x, 3 * 0.9999f, 1e-4f);
    // Wrapping ones read the first column.
    EXPECT_NEAR(sweep->EvaluateSurface(builder, 1, 0.5f).x, 0, 1e-6f);
}

TEST_F(SweepSurfaceTest, AnOpenPathIsExtrapolatedPastItsEnds) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeGrid(20);
    EXPECT_FLOAT_EQ(sweep->GetPathLength(builder), 20);
    Vector3 step, normal, across, along;
    // v -0.1 on a path of 20: two row intervals before row 0.
    ExpectNear(sweep->EvaluateSurfaceFrame(builder, 0, -0.1f, 0, step, normal, across, along), Vector3(0, 0, -2), 1e-4f);
    // v 1.05: one row interval past the last row.
    ExpectNear(sweep->EvaluateSurfaceFrame(builder, 0, 1.05f, 0.5f, step, normal, across, along), Vector3(0, 0, 5), 1e-4f);
    ExpectNear(step, Vector3(0, 0, 5.5f), 1e-4f);
    // Past the threshold, still continuous with the points before it.
    EXPECT_NEAR(sweep->EvaluateSurface(builder, 0, 0.99995f).z, 4, 0.01f);
    // The normal query wraps v first: it never extrapolates before row 0.
    EXPECT_NEAR(sweep->EvaluateSurfaceNormal(builder, 0, -0.25f, 0, step, normal).z, 3, 1e-3f);
    // Without a path shape the length is 1.
    sweep->pathShape = nullptr;
    EXPECT_FLOAT_EQ(sweep->GetPathLength(builder), 1);
}

TEST_F(SweepSurfaceTest, AClosedFullPathWraps) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeGrid(20);
    SetSpline(pathShape, Polygon({Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(5, 0, 5), Vector3(0, 0, 5)}));
    Vector3 step;
    // Equal up to the 0.9999 period of the wrap.
    ExpectNear(sweep->EvaluateSurfaceStep(builder, 0.25f, 1.5f, 0, step), sweep->EvaluateSurfaceStep(builder, 0.25f, 0.5f, 0, step), 1e-3f);
    // A partial extent extrapolates instead.
    sweep->pathExtent = 0.9f;
    EXPECT_GT(sweep->EvaluateSurfaceStep(builder, 0.25f, 1.5f, 0, step).z, 5);
}

TEST_F(SweepSurfaceTest, AGridTooSmallAnswersZero) {
    const ScriptRef<MeshDeformSweepLayer> sweep = MakeGrid(20);
    sweep->rows = 1;
    Vector3 step(7, 7, 7);
    ExpectNear(sweep->EvaluateSurfaceStep(builder, 0.5f, 0.5f, 0, step), Vector3(0, 0, 0));
    ExpectNear(step, Vector3(0, 0, 0));
    // A loft queried before its first build has no grid to read.
    const ScriptRef<MeshKit::MeshDeformLoftLayer> loft = AddBehaviour<MeshKit::MeshDeformLoftLayer>(m_Scene, *object);
    Vector3 normal, across, along;
    ExpectNear(loft->EvaluateSurfaceFrame(builder, 0.5f, 0.5f, 0, step, normal, across, along), Vector3(0, 0, 0));
    ExpectNear(loft->EvaluateSurfaceStep(builder, 0.5f, 1.5f, 0, step), Vector3(0, 0, 0));
    ExpectNear(loft->EvaluateSurface(builder, 0.5f, 0.5f), Vector3(0, 0, 0));
}

}}  // namespace ::ORVEX_FILE_ID
