// The streak and splat meshes as the fields build them: four corners and two triangles a quad,
// the count halved at the basic quality level and below, streaks upright across the main camera
// and facing it, splats flat on the ground; a streak mesh drawn lit where it faces the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Managed/SecondaryScripts/SplatField.h"
#include "Managed/SecondaryScripts/StreakField.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using SecondaryGame::QualityLevel;
using SecondaryGame::QualityLevelManager;
using SecondaryGame::SplatField;
using SecondaryGame::StreakField;

class QuadFieldMeshes : public EffectDrawingTest {
protected:
    void SetUp() override {
        EffectDrawingTest::SetUp();
        viewer = &scene.Make("viewer");
        std::string error;
        ASSERT_NE(AddComponentByName(*viewer, "Camera", &error), nullptr) << error;
        Managed<OrvexEngine::GameObject>(viewer)->set_tag("MainCamera"_s);
        // Looking back along -z: its right is -x and the quads' normals come out as +z.
        Managed<OrvexEngine::Transform>(viewer->GetTransformPtr())->set_eulerAngles(Vector3{0, 180, 0});
    }
    void TearDown() override {
        QualityLevelManager::currentLevel = QualityLevel::Full;
        for (const ScriptRef<OrvexEngine::Mesh>& mesh : built) OrvexEngine::Object::DestroyImmediate(mesh);
        EffectDrawingTest::TearDown();
    }
    template <class Field> ScriptRef<Field> MakeField() {
        return ScriptRef<Field>::FromObject(scene.Add(scene.Make("field"), Field::StaticClass()).GetInstance());
    }
    template <class Field> ScriptRef<OrvexEngine::Mesh> Build(const ScriptRef<Field>& field) {
        built.push_back(field->buildMesh());
        return built.back();
    }
    // Each quad's four corners and two triangles in their places, with one second uv and first
    // uvs (0,0), (1,0), (1,1), (0,1).
    static void ExpectQuadLayout(const ScriptRef<OrvexEngine::Mesh>& mesh, int32_t quads, Vector3 normal) {
        auto vertices = mesh->get_vertices();
        auto normals = mesh->get_normals();
        auto firsts = mesh->get_uv();
        auto seconds = mesh->get_uv2();
        auto triangles = mesh->get_triangles();
        ASSERT_EQ(vertices->GetLength(), 4 * quads);
        ASSERT_EQ(normals->GetLength(), 4 * quads);
        ASSERT_EQ(firsts->GetLength(), 4 * quads);
        ASSERT_EQ(seconds->GetLength(), 4 * quads);
        ASSERT_EQ(triangles->GetLength(), 6 * quads);
        const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const int32_t order[] = {0, 1, 2, 0, 2, 3};
        for (int32_t q = 0; q < quads; ++q) {
            for (int32_t k = 0; k < 4; ++k) {
                EXPECT_NEAR((*normals)[4 * q + k].x, normal.x, 1e-5);
                EXPECT_NEAR((*normals)[4 * q + k].z, normal.z, 1e-5);
                EXPECT_EQ((*firsts)[4 * q + k].x, corners[k].x);
                EXPECT_EQ((*firsts)[4 * q + k].y, corners[k].y);
                EXPECT_EQ((*seconds)[4 * q + k].x, (*seconds)[4 * q].x);
                EXPECT_EQ((*seconds)[4 * q + k].y, (*seconds)[4 * q].y);
            }
            for (int32_t k = 0; k < 6; ++k) EXPECT_EQ((*triangles)[6 * q + k], 4 * q + order[k]);
        }
    }
    // A field's mesh of that many quads, its layout checked; the camera looks back along -z.
    template <class Field> ScriptRef<OrvexEngine::Mesh> LaidOutMesh(int32_t quads) {
        ScriptRef<Field> field = MakeField<Field>();
        field->quadCount = quads;
        ScriptRef<OrvexEngine::Mesh> mesh = Build(field);
        ExpectQuadLayout(mesh, quads, Vector3{0, 0, 1});
        return mesh;
    }
    GameObject* viewer = nullptr;
    std::vector<ScriptRef<OrvexEngine::Mesh>> built;
};

TEST_F(QuadFieldMeshes, TheBasicLevelAndBelowHalveTheQuadsDownwards) {
    ScriptRef<StreakField> streaks = MakeField<StreakField>();
    ScriptRef<SplatField> splats = MakeField<SplatField>();
    EXPECT_EQ(streaks->quadCount, 400);
    EXPECT_EQ(splats->quadCount, 700);
    streaks->quadCount = 401;
    splats->quadCount = 401;
    const struct { QualityLevel level; int32_t quads; } cases[] = {
        {QualityLevel::Full, 401}, {static_cast<QualityLevel>(211), 401}, {QualityLevel::Basic, 200}, {QualityLevel::Fallback, 200}};
    for (const auto& c : cases) {
        QualityLevelManager::currentLevel = c.level;
        EXPECT_EQ(Build(streaks)->get_vertexCount(), 4 * c.quads) << static_cast<int>(c.level);
        EXPECT_EQ(Build(splats)->get_vertexCount(), 4 * c.quads) << static_cast<int>(c.level);
    }
}

TEST_F(QuadFieldMeshes, StreaksStandUprightAcrossTheCameraWithinTheArea) {
    ScriptRef<OrvexEngine::Mesh> mesh = LaidOutMesh<StreakField>(50);
    auto vertices = mesh->get_vertices();
    auto seconds = mesh->get_uv2();
    for (int32_t q = 0; q < 50; ++q) {
        const Vector3 a = (*vertices)[4 * q], b = (*vertices)[4 * q + 1], c = (*vertices)[4 * q + 2];
        // Half-width 0.2 x 0.215 along the camera's right (-x), half-height 0.2 to 0.3 upright.
        EXPECT_NEAR(a.x - b.x, 2 * 0.043f, 1e-5);
        EXPECT_NEAR(a.z, b.z, 1e-5);
        EXPECT_NEAR(b.x, c.x, 1e-6);
        const float height = c.y - b.y;
        EXPECT_GE(height, 0.4f - 1e-5f);
        EXPECT_LE(height, 0.6f + 1e-5f);
        const float centreY = (b.y + c.y) / 2;
        EXPECT_GE(centreY, -1e-5f);
        EXPECT_LE(centreY, 15 + 1e-5f);
        EXPECT_LE(std::fabs((a.x + b.x) / 2), 20 + 1e-5f);
        EXPECT_LE(std::fabs(a.z), 20 + 1e-5f);
        const float u = (*seconds)[4 * q].x, v = (*seconds)[4 * q].y;
        EXPECT_TRUE(u == -8 || u == -4 || u == 0 || u == 4) << u;
        EXPECT_TRUE(v == -1 || v == 0) << v;
    }
}

TEST_F(QuadFieldMeshes, SplatsLieFlatAlongOneSharedPairOfAxes) {
    ScriptRef<OrvexEngine::Mesh> mesh = LaidOutMesh<SplatField>(30);
    auto vertices = mesh->get_vertices();
    auto seconds = mesh->get_uv2();
    Vector3 firstAcross{};
    for (int32_t q = 0; q < 30; ++q) {
        const Vector3 p0 = (*vertices)[4 * q], p1 = (*vertices)[4 * q + 1], p2 = (*vertices)[4 * q + 2];
        for (int32_t k = 0; k < 4; ++k) EXPECT_EQ((*vertices)[4 * q + k].y, 0.0f);
        const Vector3 across = p1 - p0;   // 2s along A
        const Vector3 along = p2 - p1;    // 2s along B
        const float size = across.get_magnitude();
        EXPECT_NEAR(along.get_magnitude(), size, 1e-4);
        EXPECT_GE(size, 0.8f - 1e-4f);
        EXPECT_LE(size, 1.0f + 1e-4f);
        EXPECT_NEAR(Vector3::Dot(across, along), 0, 1e-4);
        // x and z of the axis both positive for this object's right and forward; one axis for all.
        const Vector3 unit = across / size;
        EXPECT_GT(unit.x, 0.0f);
        EXPECT_GT(unit.z, 0.0f);
        if (q == 0) firstAcross = unit;
        EXPECT_NEAR(Vector3::Dot(unit, firstAcross), 1, 1e-4);
        const Vector3 centre = (p0 + p1) / 2;
        EXPECT_LE(std::fabs(centre.x), 20 + 1e-4f);
        EXPECT_LE(std::fabs(centre.z), 20 + 1e-4f);
        EXPECT_GE((*seconds)[4 * q].x, 0.0f);
        EXPECT_LE((*seconds)[4 * q].y, 1.0f);
    }
}

TEST_F(QuadFieldMeshes, AStreakMeshDrawsLitWhereItFacesTheCamera) {
    ScriptRef<StreakField> field = MakeField<StreakField>();
    // All quads on the area's origin: 0.1075 wide and 0.5 high around it.
    field->quadCount = 3;
    field->areaWidth = 0;
    field->areaHeight = 0;
    field->streakSize = 0.25f;
    field->streakSizeVariation = 0;
    for (const Vector3 facing : {Vector3{0, 180, 0}, Vector3{0, 0, 0}}) {
        Managed<OrvexEngine::Transform>(viewer->GetTransformPtr())->set_eulerAngles(facing);
        ScriptRef<OrvexEngine::Mesh> mesh = Build(field);
        MeshRenderer& renderer = MakeRenderer(*ScriptingObjectToObject<Mesh>(mesh.Object()), Vector3f(0.5f, 0.5f, 0));
        RenderTexture& target = MakeTarget();
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        DrawRenderer(renderer, channels);
        // Lit red facing the camera that looks back along -z; unlit for one that looks along +z.
        if (facing.y == 180) {
            EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255));
            EXPECT_TRUE(PixelNear(ReadPixel(32, 20), 255, 0, 0, 255));
        } else {
            EXPECT_LE(ReadPixel(32, 32)[0], 2);
            EXPECT_LE(ReadPixel(32, 20)[0], 2);
        }
        EXPECT_TRUE(PixelNear(ReadPixel(8, 32), 0, 0, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(32, 56), 0, 0, 0, 255));
        EndTargetFrame();
        DestroyObjectHighLevel(renderer.GetGameObjectPtr());
    }
}

}}  // namespace ::ORVEX_FILE_ID
