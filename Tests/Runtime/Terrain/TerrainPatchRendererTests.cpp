#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Terrain/TerrainPatchRenderer.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Rough ground, so that every patch has an error of its own.
int Rough(int x, int z) { return int(4000 + 3000 * std::sin(x * 0.37) * std::cos(z * 0.23) + 97 * ((x * 7 + z * 13) % 11)); }
// Flat but for two finest patches: one deep inside a coarser quarter, one on the +x edge.
int RoughSpots(int x, int z) {
    const bool spot = z > 48 && z < 64 && ((x > 48 && x < 64) || (x > 112 && x < 128));
    return spot ? Rough(x, z) : 4000;
}

class PatchRendererTest : public testing::Test {
protected:
    void SetUp() override {
        GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 64));
        m_CameraObject = CreateGameObjectWithHideFlags("camera", true, 0, "Transform", "Camera", nullptr);
        m_Camera = static_cast<Camera*>(m_CameraObject->QueryComponentDerived(kClassCamera));
    }
    void TearDown() override { DestroyObjectHighLevel(m_CameraObject); }
    void PlaceCamera(const Vector3f& position) { m_CameraObject->GetTransformPtr()->SetPosition(position); }

    static int CountDrawn(const TerrainPatchRenderer& renderer) {
        int drawn = 0;
        for (const PatchNode& node : renderer.GetNodes()) drawn += node.state == kPatchDrawn;
        return drawn;
    }
    // No drawn patch touches one drawn two levels coarser: a hidden same-level neighbour has a
    // parent that is not hidden.
    static void ExpectNoCracks(TerrainPatchRenderer& renderer) {
        static constexpr int kStep[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        auto down = [](int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); };
        for (const PatchNode& node : renderer.GetNodes()) {
            if (node.state != kPatchDrawn) continue;
            for (const auto& step : kStep) {
                const int x = node.x + step[0], z = node.z + step[1];
                PatchNode* neighbour = renderer.FindNode(x, z, node.level);
                if (neighbour == nullptr || neighbour->state != kPatchHidden) continue;
                PatchNode* parent = renderer.FindNode(down(x), down(z), node.level + 1);
                ASSERT_NE(parent, nullptr);
                EXPECT_NE(parent->state, kPatchHidden) << "node " << node.x << ", " << node.z << " level " << node.level;
            }
        }
    }

    GameObject* m_CameraObject = nullptr;
    Camera* m_Camera = nullptr;
};

TEST_F(PatchRendererTest, AFarCameraOrTheCoarsestFinestLevelDrawsOnlyTheRootWithEveryEdgeWhole) {
    TerrainDataPtr data = MakeTerrainAsset(3, Vector3f(1, 200, 1), Rough);
    TerrainPatchRenderer renderer(data.get(), Vector3f(0, 0, 0), -1);
    ASSERT_EQ(renderer.GetNodes().size(), size_t(64 + 16 + 4 + 1));
    PlaceCamera(Vector3f(60, 50, 60));
    renderer.SelectLevels(*m_Camera, 3, 5.0f, 100.0f);
    EXPECT_EQ(CountDrawn(renderer), 1);
    EXPECT_EQ(renderer.GetNodes().back().state, kPatchDrawn);
    EXPECT_EQ(renderer.ComputeStitchMask(renderer.GetNodes().back()), 15);  // no neighbours: nothing to stitch
    PlaceCamera(Vector3f(1e6f, 1e6f, 1e6f));
    renderer.SelectLevels(*m_Camera, 0, 1000.0f, 100.0f);
    EXPECT_EQ(CountDrawn(renderer), 1);
    // Close up with a fine bound the tree splits down to level 0, and a negative finest level is 0.
    PlaceCamera(Vector3f(10, 30, 10));
    renderer.SelectLevels(*m_Camera, -4, 0.01f, 100.0f);
    int finest = 0;
    for (const PatchNode& node : renderer.GetNodes()) finest += node.state == kPatchDrawn && node.level == 0;
    EXPECT_EQ(finest, 64);
}

TEST_F(PatchRendererTest, StitchingLeavesNoCracksInsideATerrainOrAcrossItsSeam) {
    TerrainDataPtr west = MakeTerrainAsset(3, Vector3f(1, 400, 1), RoughSpots);
    TerrainDataPtr east = MakeTerrainAsset(3, Vector3f(1, 400, 1), [](int, int) { return 4000; });
    TerrainPatchRenderer a(west.get(), Vector3f(0, 0, 0), -1), b(east.get(), Vector3f(128, 0, 0), -1);
    a.SetNeighbours(nullptr, &b, nullptr, nullptr);
    b.SetNeighbours(nullptr, nullptr, nullptr, &a);
    for (const Vector3f& eye : {Vector3f(56, 8, 56), Vector3f(120, 5, 56), Vector3f(130, 3, 60), Vector3f(20, 40, 127)}) {
        PlaceCamera(eye);
        a.SelectLevels(*m_Camera, 0, 2.0f, 50.0f);
        b.SelectLevels(*m_Camera, 0, 2.0f, 50.0f);
        a.RestrictLevelDifference();
        b.RestrictLevelDifference();
        ExpectNoCracks(a);
        ExpectNoCracks(b);
        // The patches drawn still cover each terrain exactly once.
        for (TerrainPatchRenderer* renderer : {&a, &b}) {
            int area = 0;
            for (const PatchNode& node : renderer->GetNodes()) area += node.state == kPatchDrawn ? 1 << (2 * node.level) : 0;
            EXPECT_EQ(area, 64);
        }
    }
}

// A terrain of a negative scale along one axis is its mirror image along that axis: seen from the
// mirrored eye it splits exactly as the upright terrain does.
void ExpectMirrorSplitsAlike(Camera& camera, const Vector3f& mirror) {
    TerrainDataPtr up = MakeTerrainAsset(3, Vector3f(1, 200, 1), Rough);
    TerrainDataPtr down = MakeTerrainAsset(3, Scale(Vector3f(1, 200, 1), mirror), Rough);
    TerrainPatchRenderer upward(up.get(), Vector3f(0, 0, 0), -1), mirrored(down.get(), Vector3f(0, 0, 0), -1);
    for (const Vector3f& eye : {Vector3f(10, 30, 10), Vector3f(60, 90, 20), Vector3f(-20, 5, 70)}) {
        camera.GetGameObject().GetTransformPtr()->SetPosition(eye);
        upward.SelectLevels(camera, 0, 2.0f, 50.0f);
        camera.GetGameObject().GetTransformPtr()->SetPosition(Scale(eye, mirror));
        mirrored.SelectLevels(camera, 0, 2.0f, 50.0f);
        ASSERT_EQ(upward.GetNodes().size(), mirrored.GetNodes().size());
        int drawn = 0;
        for (size_t i = 0; i < upward.GetNodes().size(); ++i) {
            EXPECT_EQ(upward.GetNodes()[i].state, mirrored.GetNodes()[i].state) << i;
            drawn += mirrored.GetNodes()[i].state == kPatchDrawn;
        }
        EXPECT_GT(drawn, 1);
    }
}

// A terrain whose height scale is negative hangs down from its origin.
TEST_F(PatchRendererTest, AHangingTerrainSplitsAsItsMirrorImage) { ExpectMirrorSplitsAlike(*m_Camera, Vector3f(1, -1, 1)); }

TEST_F(PatchRendererTest, ATerrainMirroredAcrossItsWidthOrLengthSplitsAsItsMirrorImage) {
    for (const Vector3f& mirror : {Vector3f(-1, 1, 1), Vector3f(1, 1, -1), Vector3f(-1, -1, -1)}) {
        SCOPED_TRACE(mirror.x + 2 * mirror.z);
        ExpectMirrorSplitsAlike(*m_Camera, mirror);
    }
}

}}  // namespace ::ORVEX_FILE_ID
