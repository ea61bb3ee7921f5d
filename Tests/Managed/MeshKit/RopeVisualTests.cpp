#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Managed/MeshKit/MeshDeformRopeLinkVisual.h"
#include "Managed/MeshKit/MeshDeformRopeMeshVisual.h"
#include "Managed/MeshKit/MeshDeformRopeTubeVisual.h"
#include "Managed/MeshKit/MeshDeformRopeVertexTriangles.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Tests/Managed/MeshKit/RopeTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using namespace MeshKit;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Mesh;
using OrvexEngine::Quaternion;

// A straight rope from the origin along a direction (+X unless given), its control points
// mirrored at the ends.
class RopeVisualTest : public RopeTest {
protected:
    // Frames here only end (and destroy surplus links); the rope is not stepped.
    void SetUp() override {
        RopeTest::SetUp();
        rope->set_enabled(false);
    }
    void StraightRope(float length, int32_t count, Vector3 direction = Vector3(1, 0, 0)) {
        rope->masses->Clear();
        for (int32_t i = 0; i < count; ++i) rope->masses->Add(New<MeshDeformRopeMass>(1.0f, direction * (length * i / (count - 1))));
        rope->points = ScriptArrayOf<Vector3>::Create(count + 2);
        for (int32_t i = 0; i < count; ++i) (*rope->points)[i + 1] = MassAt(i);
        (*rope->points)[0] = 2 * (*rope->points)[1] - (*rope->points)[2];
        (*rope->points)[count + 1] = 2 * (*rope->points)[count] - (*rope->points)[count - 1];
        rope->ropeLength = length;
        rope->mesh = New<Mesh>();
    }
    ScriptRef<OrvexEngine::GameObject> Template(const char* name, const ScriptRef<Mesh>& mesh) {
        const ScriptRef<OrvexEngine::GameObject> t = Handle(m_Scene.Make(name));
        t->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
        t->AddComponent<OrvexEngine::MeshRenderer>();
        return t;
    }
    int32_t Children() { return rope->get_transform()->get_childCount(); }
};

TEST_F(RopeVisualTest, TheCurvePassesThroughTheMassesWithItsTangent) {
    rope->points = Points({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const struct { float t; Vector3 point; } cases[] = {{0, {0, 0, 0}}, {0.25f, {0.5f, 0, 0}}, {0.5f, {1, 0, 0}}, {1, {2, 0, 0}}, {1.5f, {3, 0, 0}}};
    for (const auto& c : cases) {
        ExpectNear(rope->GetPoint(c.t), c.point);
        ExpectNear(rope->GetTangent(c.t), Vector3(1, 0, 0));
    }
    rope->points = Points({{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 0}});
    ExpectNear(rope->GetPoint(0.5f), Vector3(1, 1, 0));
    ExpectNear(rope->GetTangent(0.5f), Vector3(1, 0, 0));
    LayMasses({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ExpectNear(rope->GetMassPoint(0), Vector3(0, 0, 0));
    ExpectNear(rope->GetMassPoint(1), Vector3(1, 0, 0));
    ExpectNear(rope->GetMassTangent(0.5f), Vector3(1, 0, 0));
}

TEST_F(RopeVisualTest, FramesFollowTheRopeWithTheirUpAndCarryTheirNormal) {
    rope->points = Points({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const Matrix4x4 f = rope->GetFrame(0.5f);
    ExpectNear(f.MultiplyVector(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(f.MultiplyVector(Vector3(0, 1, 0)), Vector3(0, 1, 0));
    ExpectNear(f.MultiplyPoint3x4(Vector3(0, 0, 0)), Vector3(1, 0, 0));
    Vector3 at;
    const Quaternion q = rope->GetRotation(1, 0, at);
    ExpectNear(at, Vector3(0, 0, 0));
    ExpectNear(q * Vector3(0, 0, 1), Vector3(1, 0, 0));
    Vector3 normal(0, 0, 0), binormal(0, 1, 0);
    const Matrix4x4 m = rope->BuildFrame(Vector3(0, 0, 1), normal, binormal);
    ExpectNear(normal, Vector3(1, 0, 0));
    ExpectNear(binormal, Vector3(0, 1, 0));
    for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(m.get_Item(i), Matrix4x4::get_identity().get_Item(i)) << i;
}

TEST_F(RopeVisualTest, LinksFillTheRopeAtTheirPitchAndAlternateTheirTurn) {
    const ScriptRef<MeshDeformRopeLinkVisual> links = rope->linkVisual;
    links->templates->Add(Template("link", New<Mesh>()));
    const struct { float length; int32_t count; } cases[] = {{10.05f, 100}, {10, 99}};
    for (const auto& c : cases) {
        StraightRope(c.length, 11);
        links->Refresh(rope);
        EXPECT_EQ(links->count, c.count) << c.length;
        m_Scene.RunFrame();   // a surplus link goes at the end of the frame
    }
    StraightRope(10.05f, 11);
    links->Refresh(rope);
    m_Scene.RunFrame();
    ASSERT_EQ(Children(), 100);
    ExpectNear(links->links->Get(0)->get_position(), rope->GetPoint(0), 1e-4f);
    ExpectNear(links->links->Get(99)->get_position(), rope->GetPoint(0.99f), 1e-4f);
    const Quaternion along = Quaternion::LookRotation(Vector3(1, 0, 0), Vector3(0, 1, 0));
    for (int32_t i : {0, 1, 2, 3}) {
        const Quaternion expected = along * Quaternion::Euler(i % 2 ? Vector3(90, -90, 0) : Vector3(0, -90, 0));
        ExpectNear(links->links->Get(i)->get_rotation() * Vector3(0, 0, 1), expected * Vector3(0, 0, 1), 1e-4f);
        ExpectNear(links->links->Get(i)->get_rotation() * Vector3(0, 1, 0), expected * Vector3(0, 1, 0), 1e-4f);
    }
    StraightRope(6.05f, 11);
    links->Refresh(rope);
    EXPECT_EQ(links->count, 60);
    m_Scene.RunFrame();
    EXPECT_EQ(Children(), 60);   // the surplus went at the end of the frame
    links->linkScale = 0.05f;
    links->Refresh(rope);
    EXPECT_FLOAT_EQ(links->linkScale, 0.1f);
    EXPECT_EQ(links->count, 605);
}

// A chain whose stored count its links do not hold (a file that kept the count but no links, or
// fewer or more of them) is made whole at its next refresh, where the missing links never came.
TEST_F(RopeVisualTest, AChainLoadedWithACountItsLinksDoNotHoldIsMadeWhole) {
    const ScriptRef<MeshDeformRopeLinkVisual> links = rope->linkVisual;
    links->templates->Add(Template("link", New<Mesh>()));
    StraightRope(10.05f, 11);
    for (const int32_t stored : {-1, 30, 120}) {
        links->count = 100;
        links->links = stored < 0 ? nullptr : ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>::Create(stored);
        links->Refresh(rope);
        ASSERT_TRUE(links->links) << stored;
        ASSERT_EQ(links->links->GetLength(), 100) << stored;
        for (int32_t i = 0; i < 100; ++i) {
            ASSERT_TRUE(OrvexEngine::Object::op_Implicit(links->links->Get(i))) << stored << " " << i;
            ExpectNear(links->links->Get(i)->get_position(), rope->GetPoint(i / 100.0f), 1e-4f);
        }
        m_Scene.RunFrame();
        EXPECT_EQ(Children(), 100) << stored;
    }
}

TEST_F(RopeVisualTest, ALinkPitchOfZeroOrLessLaysNoLinks) {
    const ScriptRef<MeshDeformRopeLinkVisual> links = rope->linkVisual;
    links->templates->Add(Template("link", New<Mesh>()));
    StraightRope(10, 11);
    links->Refresh(rope);
    m_Scene.RunFrame();
    ASSERT_EQ(Children(), 99);
    const struct { float linkMinY, scaleX; } cases[] = {{0.1f, 1}, {0.2f, 1}, {0, 0}, {0, -1}};
    for (const auto& c : cases) {
        links->linkMin.y = c.linkMinY;
        links->scale.x = c.scaleX;
        links->Refresh(rope);
        EXPECT_EQ(links->count, 0) << c.linkMinY << " " << c.scaleX;
        m_Scene.RunFrame();
        EXPECT_EQ(Children(), 0);
    }
}

// A pitch so small that the count passes what an int holds, or a rope length below 0, lays no
// links, as a pitch of 0 does: the count was taken as the largest int and the visual made links
// until the memory ran out, or a count below 0 destroyed every link and then failed to make its
// array at every refresh.
TEST_F(RopeVisualTest, ALinkCountPastAnIntOrBelowZeroLaysNoLinks) {
    const ScriptRef<MeshDeformRopeLinkVisual> links = rope->linkVisual;
    links->templates->Add(Template("link", New<Mesh>()));
    const struct { const char* name; float linkMaxY, length; } cases[] = {{"tiny pitch", 1e-30f, 10}, {"negative length", 0.1f, -5}};
    for (const auto& c : cases) {
        StraightRope(10, 11);
        links->linkMax.y = 0.1f;
        links->Refresh(rope);
        m_Scene.RunFrame();
        ASSERT_EQ(Children(), 99) << c.name;
        links->linkMax.y = c.linkMaxY;
        rope->ropeLength = c.length;
        links->Refresh(rope);
        EXPECT_EQ(links->count, 0) << c.name;
        m_Scene.RunFrame();
        EXPECT_EQ(Children(), 0) << c.name;
    }
}

TEST_F(RopeVisualTest, LinksTakeTheirTemplatesInTurnFromTheSecond) {
    const ScriptRef<MeshDeformRopeLinkVisual> links = rope->linkVisual;
    const ScriptRef<Mesh> meshes[] = {New<Mesh>(), New<Mesh>(), New<Mesh>()};
    for (int32_t i = 0; i < 3; ++i) links->templates->Add(Template("template", meshes[i]));
    StraightRope(0.55f, 11);
    links->Refresh(rope);
    ASSERT_EQ(links->count, 5);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(links->links->Get(i)->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh().Get(),
                  meshes[(i + 1) % 3].Get()) << i;
}

TEST_F(RopeVisualTest, TheTubeCountsItsRingsAndLeavesTheCapsSlackAtTheEnd) {
    StraightRope(2, 5);
    const ScriptRef<MeshDeformRopeTubeVisual> tube = rope->tubeVisual;
    tube->Refresh(rope);
    // 8 rings of 9 vertices for the body (2 units at 4 a unit), two cap rings.
    EXPECT_EQ(tube->segments, 8);
    ASSERT_EQ(tube->vertices->GetLength(), 9 * 9 + 2 * 9);
    const int32_t triangles = 8 * 8 * 2 + 2 * 8;
    ASSERT_EQ(tube->triangles->GetLength(), 3 * triangles);
    for (int32_t k = 3 * (triangles - 2); k < 3 * triangles; ++k) EXPECT_EQ((*tube->triangles)[k], 0) << k;
    EXPECT_NE((*tube->triangles)[3 * (triangles - 3)], 0);
    EXPECT_EQ(rope->mesh->get_vertexCount(), 99);
    // Every ring lies across the rope at its radius.
    for (int32_t v = 18; v < 99; ++v) {
        const Vector3 p = (*tube->vertices)[v];
        const float ring = float((v - 18) / 9) / 8 * 2;
        EXPECT_NEAR(p.x, ring, 1e-3f) << v;
        EXPECT_NEAR(std::sqrt(p.y * p.y + p.z * p.z), 1, 1e-3f) << v;
    }
    // Unchanged counts keep the triangles.
    const ScriptRef<ScriptArrayOf<int32_t>> kept = tube->triangles;
    tube->Refresh(rope);
    EXPECT_EQ(tube->triangles.Get(), kept.Get());
}

// A tube whose rings, sides, strands or caps change to a layout of the same vertex count is a new
// layout all the same: it kept the old faces, which joined the new vertices wrongly.
TEST_F(RopeVisualTest, ATubeOfANewLayoutOfTheSameVertexCountGetsItsOwnFaces) {
    StraightRope(2, 5);
    const ScriptRef<MeshDeformRopeTubeVisual> tube = rope->tubeVisual;
    const struct { bool caps; float perUnit; int32_t sides; int32_t triangles; } cases[] = {
        {true, 4, 8, 8 * 8 * 2 + 2 * 8},    // 9 rings and two caps of 9 vertices
        {false, 5, 8, 10 * 8 * 2},          // 11 rings of 9
        {false, 1.5f, 5, 3 * 5 * 2},        // 4 rings of 6
        {false, 2.5f, 3, 5 * 3 * 2},        // 6 rings of 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caps << " " << c.perUnit << " " << c.sides);
        tube->caps = c.caps;
        tube->segmentsPerUnit = c.perUnit;
        tube->sides = c.sides;
        tube->Refresh(rope);
        ASSERT_EQ(tube->triangles->GetLength(), 3 * c.triangles);
        EXPECT_EQ(rope->mesh->get_triangles()->GetLength(), 3 * c.triangles);
        if (c.caps) continue;
        // Without caps the first face joins the first ring's first vertex to the next ring's.
        const int32_t ring = c.sides + 1;
        EXPECT_EQ((*tube->triangles)[1], ring + 1);
        EXPECT_EQ((*tube->triangles)[2], ring);
    }
}

TEST_F(RopeVisualTest, ATubePastTheVertexLimitIsReportedAndKeepsItsMesh) {
    StraightRope(2, 5);
    const ScriptRef<MeshDeformRopeTubeVisual> tube = rope->tubeVisual;
    tube->Refresh(rope);
    ASSERT_EQ(rope->mesh->get_vertexCount(), 99);
    // Rings per unit past the limit saturated the ring count, whose sizes overflowed.
    const struct { float perUnit; int32_t sides, strands; } cases[] = {{1e12f, 8, 1}, {1e4f, 8, 1}, {4, 1 << 30, 1}, {4, 8, 1 << 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perUnit << " " << c.sides << " " << c.strands);
        tube->segmentsPerUnit = c.perUnit;
        tube->sides = c.sides;
        tube->strands = c.strands;
        OrvexTest::LogCapture log;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { tube->Refresh(rope); }), "");
        EXPECT_EQ(rope->mesh->get_vertexCount(), 99);
        EXPECT_TRUE(Logged(log, "65535 vertices"));
    }
}

// A ring of no sides wrapped its seam by a division by zero, which ended the process; strands or
// rings per unit below zero gave arrays of negative sizes, which raised at every refresh. Such a
// tube is empty, and one with a count that lays faces again gets them back.
TEST_F(RopeVisualTest, ATubeOfNoSidesIsEmptyAndOneWithSidesAgainIsWhole) {
    StraightRope(2, 5);
    const ScriptRef<MeshDeformRopeTubeVisual> tube = rope->tubeVisual;
    tube->Refresh(rope);
    ASSERT_EQ(rope->mesh->get_vertexCount(), 99);
    const int32_t faces = rope->mesh->get_triangles()->GetLength();
    const struct { int32_t sides, strands; float perUnit; } cases[] = {
        {0, 1, 4}, {-1, 1, 4}, {8, 0, 4}, {8, -1, 4}, {8, -3, 4}, {8, 1, -0.5f}, {8, 1, -4}, {8, 1, -1e12f}, {-1, -1, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sides << " " << c.strands << " " << c.perUnit);
        tube->sides = c.sides;
        tube->strands = c.strands;
        tube->segmentsPerUnit = c.perUnit;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { tube->Refresh(rope); }), "");
        EXPECT_EQ(rope->mesh->get_vertexCount(), 0);
        tube->sides = 8;
        tube->strands = 1;
        tube->segmentsPerUnit = 4;
        tube->Refresh(rope);
        EXPECT_EQ(rope->mesh->get_vertexCount(), 99);
        EXPECT_EQ(rope->mesh->get_triangles()->GetLength(), faces);
    }
    tube->sides = 1;
    tube->Refresh(rope);
    EXPECT_EQ(rope->mesh->get_vertexCount(), 2 * (9 + 2));
}

TEST_F(RopeVisualTest, StrandsTwistAboutTheCentreAndAShortRopeHasOneRing) {
    StraightRope(2, 5);
    const ScriptRef<MeshDeformRopeTubeVisual> tube = rope->tubeVisual;
    tube->strands = 3;
    tube->twist = 0.5f;
    tube->caps = false;
    tube->Refresh(rope);
    EXPECT_FLOAT_EQ(tube->twistTurns, 1);
    ASSERT_EQ(tube->vertices->GetLength(), 3 * 9 * 9);
    // A strand's ring centre turns once about the rope, half a radius out: a quarter turn from a
    // quarter of the rope to the half, a half turn from the half to the end. (The first ring sits
    // in the start frame, not yet in the carried one.)
    const auto centre = [&](int32_t ring) {
        Vector3 sum(0, 0, 0);
        for (int32_t k = 0; k < 8; ++k) sum = sum + (*tube->vertices)[ring * 9 + k];
        return sum / 8;
    };
    const Vector3 quarter = centre(2), half = centre(4), end = centre(8);
    for (const Vector3 c : {quarter, half, end}) EXPECT_NEAR(std::sqrt(c.y * c.y + c.z * c.z), 0.5f, 1e-3f);
    ExpectNear(half, Vector3(1, -end.y, -end.z), 1e-3f);
    EXPECT_NEAR(quarter.y * half.y + quarter.z * half.z, 0, 1e-3f);

    StraightRope(0.1f, 5);
    tube->strands = 1;
    tube->Refresh(rope);
    EXPECT_EQ(tube->segments, 0);
    for (int32_t v = 0; v < tube->vertices->GetLength(); ++v) EXPECT_TRUE(std::isfinite((*tube->vertices)[v].x)) << v;
}

// A cube of 24 vertices, four per face with the face's normal, 1 long on each axis from 0.
ScriptRef<Mesh> HardCube() {
    const ScriptRef<Mesh> mesh = New<Mesh>();
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    ScriptRef<ScriptArrayOf<Vector3>> vertices = ScriptArrayOf<Vector3>::Create(24), vertexNormals = ScriptArrayOf<Vector3>::Create(24);
    ScriptRef<ScriptArrayOf<int32_t>> triangles = ScriptArrayOf<int32_t>::Create(36);
    for (int32_t f = 0; f < 6; ++f) {
        const Vector3 n = normals[f];
        const Vector3 u = std::abs(n.x) > 0 ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 w = Vector3::Cross(n, u);
        const Vector3 c = Vector3(0.5f, 0.5f, 0.5f) + n * 0.5f;
        const Vector3 corners[] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f, c + u * 0.5f + w * 0.5f, c - u * 0.5f + w * 0.5f};
        for (int32_t k = 0; k < 4; ++k) {
            (*vertices)[4 * f + k] = corners[k];
            (*vertexNormals)[4 * f + k] = n;
        }
        const int32_t quad[] = {0, 2, 1, 0, 3, 2};
        for (int32_t k = 0; k < 6; ++k) (*triangles)[6 * f + k] = 4 * f + quad[k];
    }
    mesh->set_vertices(vertices);
    mesh->set_normals(vertexNormals);
    mesh->set_triangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

TEST_F(RopeVisualTest, ABentHardCubeKeepsItsFacesFlat) {
    StraightRope(10, 11, Vector3(0, 0, 1));
    const ScriptRef<MeshDeformRopeMeshVisual> visual = rope->meshVisual;
    visual->source = Template("cube", HardCube());
    visual->axis = 2;   // the cube's z along the rope
    visual->Refresh(rope);
    ASSERT_EQ(visual->vertexTriangles->GetLength(), 24);
    for (int32_t i = 0; i < 24; ++i) {
        const ScriptRef<ScriptArrayOf<int32_t>> group = visual->vertexTriangles->Get(i)->triangles;
        ASSERT_GT(group->GetLength(), 0) << i;
        for (int32_t g = 0; g < group->GetLength(); ++g) EXPECT_EQ((*group)[g] / 2, i / 4) << i;   // only its own face
    }
    // Stretched over the whole rope: the cube's z range spans 0 to 10, its x and y the section.
    float lowest = 100, highest = -100;
    for (int32_t i = 0; i < 24; ++i) {
        const Vector3 v = (*visual->bentVertices)[i], source = (*visual->sourceVertices)[i];
        lowest = std::min(lowest, v.z);
        highest = std::max(highest, v.z);
        EXPECT_NEAR(v.x, source.x, 1e-4f) << i;
        EXPECT_NEAR(v.y, source.y, 1e-4f) << i;
    }
    EXPECT_NEAR(lowest, 0, 1e-3f);
    EXPECT_NEAR(highest, 10, 1e-3f);
    // Each face's normals stay equal across it.
    const ScriptRef<ScriptArrayOf<Vector3>> normals = rope->mesh->get_normals();
    for (int32_t f = 0; f < 6; ++f)
        for (int32_t k = 1; k < 4; ++k) ExpectNear((*normals)[4 * f + k], (*normals)[4 * f], 1e-4f);
    // Kept to its own length, it covers the first tenth.
    visual->stretch = false;
    visual->Refresh(rope);
    highest = -100;
    for (int32_t i = 0; i < 24; ++i) highest = std::max(highest, (*visual->bentVertices)[i].z);
    EXPECT_NEAR(highest, 1, 1e-3f);
    visual->segments = 20;
    visual->Refresh(rope);
    EXPECT_EQ(visual->frames->GetLength(), 21);
}

// Segments below zero left no frame, and a frame's index of -1 or an array of a negative length
// raised at every frame while the mesh stayed as it was. Such a rope shows no mesh, and a count of
// segments again lays the whole source anew; one frame past the largest count is refused.
TEST_F(RopeVisualTest, ABentMeshOfNoSegmentsIsEmptyAndOneWithSegmentsAgainIsWhole) {
    StraightRope(10, 11, Vector3(0, 0, 1));
    const ScriptRef<MeshDeformRopeMeshVisual> visual = rope->meshVisual;
    visual->source = Template("cube", HardCube());
    visual->axis = 2;
    visual->Refresh(rope);
    ASSERT_EQ(rope->mesh->get_vertexCount(), 24);
    std::vector<Vector3> bent;
    for (int32_t i = 0; i < 24; ++i) bent.push_back((*visual->bentVertices)[i]);
    for (const int32_t segments : {-1, -5, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(segments);
        visual->segments = segments;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { visual->Refresh(rope); }), "");
        EXPECT_EQ(rope->mesh->get_vertexCount(), 0);
        visual->segments = 10;
        visual->Refresh(rope);
        ASSERT_EQ(rope->mesh->get_vertexCount(), 24);
        EXPECT_EQ(rope->mesh->get_triangles()->GetLength(), 36);
        for (int32_t i = 0; i < 24; ++i) ExpectNear((*rope->mesh->get_vertices())[i], bent[i], 1e-5f);
    }
    // No segments is one frame at the start: the mesh still lies along the rope.
    visual->segments = 0;
    visual->Refresh(rope);
    EXPECT_EQ(visual->frames->GetLength(), 1);
    EXPECT_EQ(rope->mesh->get_vertexCount(), 24);
    visual->segments = std::numeric_limits<int32_t>::max();
    OrvexTest::LogCapture log;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { visual->Refresh(rope); }), "");
    EXPECT_EQ(rope->mesh->get_vertexCount(), 24);
    EXPECT_TRUE(Logged(log, "too many segments"));
    // A source without a mesh draws nothing and leaves the rope's mesh as it was.
    const ScriptRef<MeshDeformRopeMeshVisual> bare = New<MeshDeformRopeMeshVisual>();
    bare->source = Template("bare", nullptr);
    bare->segments = -1;
    bare->Refresh(rope);
    EXPECT_EQ(rope->mesh->get_vertexCount(), 24);
}

// A source flat along the rope's axis, stretched, or one kept to its length on a rope of no length:
// 0 / 0 put every bent vertex at no number, and the rope's mesh with them.
TEST_F(RopeVisualTest, AFlatSourceSitsAtTheRopesStart) {
    StraightRope(10, 11, Vector3(0, 0, 1));
    const ScriptRef<MeshDeformRopeMeshVisual> visual = rope->meshVisual;
    const ScriptRef<Mesh> flat = New<Mesh>();
    flat->set_vertices(Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    ScriptRef<ScriptArrayOf<int32_t>> triangles = ScriptArrayOf<int32_t>::Create(6);
    const int32_t quad[] = {0, 1, 2, 0, 2, 3};
    for (int32_t k = 0; k < 6; ++k) (*triangles)[k] = quad[k];
    flat->set_triangles(triangles);
    flat->RecalculateNormals();
    flat->RecalculateBounds();
    visual->source = Template("flat", flat);
    visual->axis = 2;
    for (const bool stretch : {true, false}) {
        visual->stretch = stretch;
        if (!stretch) rope->ropeLength = 0;
        visual->Refresh(rope);
        for (int32_t i = 0; i < 4; ++i) {
            const Vector3 v = (*visual->bentVertices)[i], source = (*visual->sourceVertices)[i];
            EXPECT_NEAR(v.x, source.x, 1e-4f) << stretch << " " << i;
            EXPECT_NEAR(v.y, source.y, 1e-4f) << stretch << " " << i;
            EXPECT_NEAR(v.z, 0, 1e-4f) << stretch << " " << i;
        }
        const ScriptRef<ScriptArrayOf<Vector3>> normals = rope->mesh->get_normals();
        for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite((*normals)[i].x + (*normals)[i].y + (*normals)[i].z)) << i;
    }
}

// The tube and the bent mesh write their faces only when their counts change: a rope's mesh made
// again after a script destroyed it was left with none, and a visual switched in kept the faces of
// the one before (the tube drew the cube's, the cube raised on the tube's), while a visual that
// draws no mesh left the last one on screen, and the chain's links stayed where they last lay.
TEST_F(RopeVisualTest, AMeshMadeAgainOrHandedToAnotherVisualIsDrawnWholeByIt) {
    rope->set_enabled(true);
    BuildBetweenAnchors();
    rope->meshVisual->source = Template("cube", HardCube());
    rope->linkVisual->templates->Add(Template("link", New<Mesh>()));
    const auto faces = [&] { return rope->mesh->get_triangles()->GetLength(); };
    m_Scene.RunFrame();
    const int32_t tubeFaces = faces();
    ASSERT_GT(tubeFaces, 36);
    const struct { MeshDeformRopeVisualType type; bool destroyMesh; int32_t faces; } steps[] = {
        {MeshDeformRopeVisualType::Tube, true, tubeFaces},
        {MeshDeformRopeVisualType::Mesh, false, 36},
        {MeshDeformRopeVisualType::Mesh, true, 36},
        {MeshDeformRopeVisualType::Tube, false, tubeFaces},
        {MeshDeformRopeVisualType::None, false, 0},
        {MeshDeformRopeVisualType::Mesh, false, 36},
        {MeshDeformRopeVisualType::Links, false, 0},
        {MeshDeformRopeVisualType::Links, true, 0},
        {MeshDeformRopeVisualType::Tube, false, tubeFaces},
        {MeshDeformRopeVisualType::Links, false, 0},
        {MeshDeformRopeVisualType(7), false, 0},
        {MeshDeformRopeVisualType::Tube, false, tubeFaces},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << int32_t(step.type) << (step.destroyMesh ? " on a mesh made again" : ""));
        rope->visualType = step.type;
        if (step.destroyMesh) OrvexEngine::Object::Destroy(rope->mesh);
        OrvexTest::ConsoleCapture console;
        m_Scene.RunFrame();
        m_Scene.RunFrame();
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
        EXPECT_EQ(faces(), step.faces);
        if (step.faces == 0) { EXPECT_EQ(rope->mesh->get_vertexCount(), 0); }
        // The links are the rope's children.
        EXPECT_EQ(Children(), step.type == MeshDeformRopeVisualType::Links ? 99 : 0);
    }
}

}}  // namespace ::ORVEX_FILE_ID
