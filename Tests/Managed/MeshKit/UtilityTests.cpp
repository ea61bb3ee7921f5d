/*
 * Pins down the mesh helpers with small inputs written out by hand and results that can be worked
 * out on paper. Arrays come from ArrayOf and lists are filled point by point; the helpers write
 * back into the mesh, as for tangents, or return a value and fill the caller's variables, as for
 * bounds. Both tangent tests use a unit quad in the xz plane whose u runs along x and v along z,
 * with a fifth vertex for the special case. Tangent directions are compared within a tolerance,
 * handedness and indexes exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformUtility;
using OrvexEngine::Mesh;
using OrvexEngine::Vector2;

// T has to be named at the call when the items are nested braces, since {0, 0, 0} alone gives the
// compiler nothing to deduce it from.
template <class T> ScriptRef<ScriptArrayOf<T>> ArrayOf(std::initializer_list<T> items) {
    ScriptRef<ScriptArrayOf<T>> array = ScriptArrayOf<T>::Create(int32_t(items.size()));
    int32_t i = 0;
    for (const T& item : items) (*array)[i++] = item;
    return array;
}

TEST(MeshDeformUtilities, AQuadGetsTangentsAlongUWithNegativeHandedness) {
    ScriptRef<Mesh> mesh = New<Mesh>();
    mesh->set_vertices(ArrayOf<Vector3>({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {5, 5, 5}}));
    mesh->set_uv(ArrayOf<Vector2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    mesh->set_normals(ArrayOf<Vector3>({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
    mesh->set_triangles(ArrayOf<int32_t>({0, 2, 1, 0, 3, 2}));
    MeshDeformUtility::CalculateTangents(mesh);
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector4>> tangents = mesh->get_tangents();
    ASSERT_EQ(tangents->GetLength(), 5);
    for (int32_t i = 0; i < 4; ++i) {
        const OrvexEngine::Vector4 t = (*tangents)[i];
        EXPECT_NEAR(t.x, 1, 1e-5f) << i;
        EXPECT_NEAR(t.y, 0, 1e-5f) << i;
        EXPECT_NEAR(t.z, 0, 1e-5f) << i;
        // The normal (0, 1, 0) crossed with the tangent (1, 0, 0) gives (0, 0, -1), while v grows
        // along +z; the two oppose, hence -1.
        EXPECT_EQ(t.w, -1) << i;
    }
    EXPECT_EQ((*tangents)[4].w, 1);   // unused by any triangle
}

// A triangle whose texture coordinates span no area has no texture direction: 1 / 0 made its
// directions no number, and they spread into the tangents of its vertices and their neighbours.
TEST(MeshDeformUtilities, ATriangleOfNoTextureAreaLeavesItsNeighboursTangentsWhole) {
    const ScriptRef<Mesh> mesh = New<Mesh>();
    mesh->set_vertices(ArrayOf<Vector3>({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 0}}));
    // Vertex 4 repeats the coordinates of vertex 1, so triangle 1, 2, 4 has the texture edges (0,
    // 1) and (0, 0), whose determinant is 0.
    mesh->set_uv(ArrayOf<Vector2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}}));
    mesh->set_normals(ArrayOf<Vector3>({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
    // The last triangle's coordinates lie on one line.
    mesh->set_triangles(ArrayOf<int32_t>({0, 2, 1, 0, 3, 2, 1, 2, 4}));
    MeshDeformUtility::CalculateTangents(mesh);
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector4>> tangents = mesh->get_tangents();
    ASSERT_EQ(tangents->GetLength(), 5);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR((*tangents)[i].x, 1, 1e-5f) << i;
        EXPECT_NEAR((*tangents)[i].z, 0, 1e-5f) << i;
        EXPECT_EQ((*tangents)[i].w, -1) << i;
    }
    // Used only by that triangle: as a vertex of no triangle.
    const OrvexEngine::Vector4 lone = (*tangents)[4];
    // The direction itself is left open here; it just has to be made of finite numbers.
    EXPECT_TRUE(std::isfinite(lone.x) && std::isfinite(lone.y) && std::isfinite(lone.z)) << lone.x;
    EXPECT_EQ(lone.w, 1);
}

TEST(MeshDeformUtilities, TheMeshAnObjectShowsComesFromItsFilter) {
    OrvexTest::BehaviourScene scene;
    const ScriptRef<OrvexEngine::GameObject> bare = Handle(scene.Make("bare"));
    EXPECT_FALSE(MeshDeformUtility::GetSharedMesh(bare));
    EXPECT_FALSE(MeshDeformUtility::GetEditableMesh(bare));
    const ScriptRef<OrvexEngine::GameObject> shown = Handle(scene.Make("shown"));
    const ScriptRef<Mesh> mesh = New<Mesh>();
    shown->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
    // Identity is checked, not equal content: the shared mesh is the very object the filter was
    // given.
    EXPECT_EQ(MeshDeformUtility::GetSharedMesh(shown).Object(), mesh.Object());
    EXPECT_TRUE(MeshDeformUtility::GetEditableMesh(shown));
}

TEST(MeshDeformUtilities, BoundsOfPointsAndTheirEdgeCases) {
    Vector3 min, max;
    // The return value is the size, not the centre: x runs from 1 to 3, y from -1 to 5 and z from
    // -2 to 4, which gives (2, 6, 6).
    ExpectNear(MeshDeformUtility::GetBounds(ArrayOf<Vector3>({{1, 5, -2}, {3, -1, 0}, {2, 2, 4}}), min, max), Vector3(2, 6, 6));
    ExpectNear(min, Vector3(1, -1, -2));
    ExpectNear(MeshDeformUtility::GetBounds(ArrayOf<Vector3>({{7, 8, 9}}), min, max), Vector3(0, 0, 0));
    ExpectNear(max, Vector3(7, 8, 9));
    // A null array still writes the outputs: min held (7, 8, 9) from the call before and has to
    // come back as zero.
    ExpectNear(MeshDeformUtility::GetBounds(ScriptRef<ScriptArrayOf<Vector3>>(), min, max), Vector3(0, 0, 0));
    ExpectNear(min, Vector3(0, 0, 0));
    ScriptRef<System::List<Vector3>> list = New<System::List<Vector3>>();
    list->Add(Vector3(-1, 0, 0));
    list->Add(Vector3(1, 2, 3));
    ExpectNear(MeshDeformUtility::GetBounds(list, min, max), Vector3(2, 2, 3));
}

TEST(MeshDeformUtilities, NumericHelpersPreferTheLaterArgumentOnTies) {
    EXPECT_EQ(MeshDeformUtility::LargestIndex(1, 1, 0), 1);
    EXPECT_EQ(MeshDeformUtility::LargestIndex(2, 1, 2), 2);
    // The magnitude decides but the signed value is returned, so -3 beats 2 and stays negative.
    EXPECT_EQ(MeshDeformUtility::LargestMagnitude(-3, 2, 1), -3);
    EXPECT_EQ(MeshDeformUtility::LargestMagnitude(2, -2, 1), -2);
    EXPECT_EQ(MeshDeformUtility::Largest(1, 7, 3), 7);
    EXPECT_TRUE(std::isfinite(MeshDeformUtility::DampedWave(1, 0, 1, 0, 0, 0)));
    ScriptRef<ScriptArrayOf<Vector3>> bezier = ArrayOf<Vector3>({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
    ExpectNear(MeshDeformUtility::CubicBezier(bezier, 0), Vector3(0, 0, 0));
    ExpectNear(MeshDeformUtility::CubicBezier(bezier, 1), Vector3(4, 0, 0));
}

TEST(MeshDeformUtilities, TheNearestPointKeepsTheLowerIndexAndHonoursTheLimit) {
    // Indexes 1 and 2 both lie at distance 1 from the origin, which makes the tie. In the
    // converted query, -10 is negated to 10 and divided by 2 to give 5, exactly the point at index
    // 0.
    ScriptRef<System::List<Vector3>> points = New<System::List<Vector3>>();
    for (const Vector3 p : {Vector3(5, 0, 0), Vector3(1, 0, 0), Vector3(-1, 0, 0)}) points->Add(p);
    EXPECT_EQ(MeshDeformUtility::FindNearestPoint(Vector3(0, 0, 0), points, 10, 1, false, false, 0), 1);
    // The nearest points are at distance 1, beyond the limit of 0.5, so the answer is -1, the same
    // as for an empty list.
    EXPECT_EQ(MeshDeformUtility::FindNearestPoint(Vector3(0, 0, 0), points, 0.5f, 1, false, false, 0), -1);
    // The query is brought into the points' space: x negated, y and z swapped, divided by the scale.
    EXPECT_EQ(MeshDeformUtility::FindNearestPoint(Vector3(-10, 0, 0), points, 1, 2, true, true, 0), 0);
    EXPECT_EQ(MeshDeformUtility::FindNearestPoint(Vector3(0, 0, 0), New<System::List<Vector3>>(), 1, 1, false, false, 0), -1);
}

}}  // namespace ::ORVEX_FILE_ID
