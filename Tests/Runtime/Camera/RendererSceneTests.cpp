// The render scene's handles, deferred removals, visibility messages and occlusion order.
#include <gtest/gtest.h>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

class RendererSceneTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::StartShaderAssets();
        Renderer::UpdateAllRenderers();
        m_BaseCount = GetRendererScene().GetNodeCount();
    }
    void TearDown() override {
        SetManagerPtrInContext(kSceneSettingsIndex, nullptr);
        if (m_Settings != nullptr) Object::DestroySingleObject(m_Settings);
        for (GameObject* object : m_Objects) DestroyObjectHighLevel(object);
        Renderer::UpdateAllRenderers();
    }
    MeshRenderer& Make() {
        GameObject* object = CreateGameObject("R", "Transform", "MeshRenderer", nullptr);
        m_Objects.push_back(object);
        auto& renderer = *static_cast<MeshRenderer*>(object->QueryComponentExactClassID(kClassMeshRenderer));
        renderer.RefreshSceneNode();
        return renderer;
    }
    SceneSettings& MakeSettings(const std::vector<int>& userIndices, const std::vector<Renderer*>& objects) {
        m_Settings = static_cast<SceneSettings*>(Object::Produce(kClassSceneSettings, 0, kMemDefault, kCreateDefault));
        std::vector<OcclusionKit::Entry> entries;
        for (int index : userIndices) entries.push_back({AABB(Vector3f(), Vector3f(1, 1, 1)), index});
        EXPECT_TRUE(m_Settings->SetOcclusionBytes(OcclusionKit::WriteData(entries, {})));
        for (Renderer* renderer : objects) m_Settings->GetPVSObjectsArray().push_back(renderer);
        SetManagerPtrInContext(kSceneSettingsIndex, m_Settings);
        return *m_Settings;
    }

    std::vector<GameObject*> m_Objects;
    SceneSettings* m_Settings = nullptr;
    int m_BaseCount = 0;
};

TEST_F(RendererSceneTest, RemovingADynamicNodeMovesTheLastOneAndTellsItsRenderer) {
    MeshRenderer& a = Make();
    Make();
    MeshRenderer& c = Make();
    const int handleA = a.GetSceneHandle();
    GetRendererScene().RemoveRenderer(handleA);
    a.SetSceneHandle(-1);
    EXPECT_EQ(c.GetSceneHandle(), handleA);
    EXPECT_EQ(GetRendererScene().GetNode(handleA).renderer, static_cast<BaseRenderer*>(&c));
}

TEST_F(RendererSceneTest, LockedScenesRefuseAdditionsAndDeferRemovals) {
    MeshRenderer& a = Make();
    RendererScene& scene = GetRendererScene();
    scene.Lock();
    EXPECT_EQ(scene.AddRenderer(a), -1);
    scene.RemoveRenderer(a.GetSceneHandle());
    EXPECT_TRUE(scene.GetNode(a.GetSceneHandle()).pendingRemoval);
    const int count = scene.GetNodeCount();
    scene.Unlock();
    scene.ProcessPendingRemovals();
    a.SetSceneHandle(-1);
    EXPECT_EQ(scene.GetNodeCount(), count - 1);
}

// A removal made once the scene is unlocked, with another still pending (a renderer destroyed by
// a script the scene told of its visibility), moves the pending node without telling its renderer,
// which may be gone, and the pending removal still takes that node out.
TEST_F(RendererSceneTest, AnUnlockedRemovalMovesAPendingNodeWithoutTellingItsRenderer) {
    MeshRenderer& a = Make();
    MeshRenderer& pending = Make();
    RendererScene& scene = GetRendererScene();
    const int count = scene.GetNodeCount();
    ASSERT_EQ(pending.GetSceneHandle(), count - 1);
    scene.Lock();
    scene.RemoveRenderer(pending.GetSceneHandle());
    pending.SetSceneHandle(-1);
    scene.Unlock();
    const int handleA = a.GetSceneHandle();
    scene.RemoveRenderer(handleA);
    a.SetSceneHandle(-1);
    EXPECT_EQ(pending.GetSceneHandle(), -1);
    EXPECT_TRUE(scene.GetNode(handleA).pendingRemoval);
    scene.ProcessPendingRemovals();
    EXPECT_EQ(scene.GetNodeCount(), count - 2);
    for (int i = 0; i < scene.GetNodeCount(); ++i) EXPECT_NE(scene.GetNode(i).renderer, static_cast<BaseRenderer*>(&pending));
}

// A renderer destroyed while the scene is locked, after its bounds were marked dirty: refreshing
// the dirty bounds does not read it.
TEST_F(RendererSceneTest, ADestroyedRendererWhoseRemovalIsPendingIsNotAskedForItsBounds) {
    MeshRenderer& doomed = Make();
    RendererScene& scene = GetRendererScene();
    const int handle = doomed.GetSceneHandle();
    scene.MarkDirty(handle);
    GameObject* object = doomed.GetGameObjectPtr();
    std::erase(m_Objects, object);
    scene.Lock();
    DestroyObjectHighLevel(object, true);
    scene.Unlock();
    ASSERT_TRUE(scene.GetNode(handle).pendingRemoval);
    scene.UpdateDirtyBounds();
    EXPECT_FALSE(scene.GetNode(handle).dirty);
    scene.ProcessPendingRemovals();
}

// Occlusion data applied while a destroyed renderer's removal is pending (an offscreen camera's
// scripts destroyed it): the node moves out of the static part without telling its renderer, and
// the pending removal takes out that node, not the placeholder that took its place.
TEST_F(RendererSceneTest, OcclusionDataAppliedWhileARemovalIsPendingMovesThePendingNode) {
    MeshRenderer& a = Make();
    MeshRenderer& doomed = Make();
    RendererScene& scene = GetRendererScene();
    const int doomedHandle = doomed.GetSceneHandle();
    const BaseRenderer* doomedRenderer = &doomed;
    GameObject* object = doomed.GetGameObjectPtr();
    std::erase(m_Objects, object);
    scene.Lock();
    DestroyObjectHighLevel(object, true);
    scene.Unlock();
    // Placeholders up to the doomed node's index, which the doomed node and those before it leave.
    MakeSettings(std::vector<int>(size_t(doomedHandle) + 1, -1), {});
    const int count = scene.GetNodeCount();
    scene.ApplyOcclusionData();
    scene.ProcessPendingRemovals();
    EXPECT_EQ(scene.GetNodeCount(), count + doomedHandle);
    for (int i = 0; i < scene.GetNodeCount(); ++i) {
        EXPECT_NE(scene.GetNode(i).renderer, doomedRenderer);
        EXPECT_FALSE(scene.GetNode(i).pendingRemoval);
    }
    EXPECT_EQ(scene.GetNode(a.GetSceneHandle()).renderer, static_cast<BaseRenderer*>(&a));
    scene.ClearOcclusionData();
}

// A renderer named by two static objects, and a user index past the object list, get
// placeholders: every static index still has exactly one node and the swap stays in the table.
TEST_F(RendererSceneTest, OcclusionDataWithARepeatedRendererOrABadUserIndexKeepsStaticIndices) {
    MeshRenderer& a = Make();
    MeshRenderer& b = Make();
    MakeSettings({1, 0, 1, 99, -4}, {&a, &b});
    RendererScene& scene = GetRendererScene();
    scene.ApplyOcclusionData();
    ASSERT_EQ(scene.GetStaticNodeCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.GetNode(i).occlusionIndex, i);
    EXPECT_EQ(scene.GetNode(0).renderer, static_cast<BaseRenderer*>(&b));
    EXPECT_EQ(scene.GetNode(1).renderer, static_cast<BaseRenderer*>(&a));
    EXPECT_EQ(b.GetSceneHandle(), 0);
    EXPECT_EQ(a.GetSceneHandle(), 1);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(scene.GetNode(i).renderer, nullptr);
    // Removing a static renderer leaves a placeholder at its index.
    scene.RemoveRenderer(0);
    b.SetSceneHandle(-1);
    EXPECT_EQ(scene.GetNode(0).renderer, nullptr);
    EXPECT_EQ(scene.GetStaticNodeCount(), 5);
    scene.ClearOcclusionData();
    EXPECT_EQ(scene.GetNodeCount(), m_BaseCount + 1);
}

TEST_F(RendererSceneTest, ARendererLeavingTheViewHearsItOnlyAtTheEndOfTheFrame) {
    MeshRenderer& a = Make();
    RendererScene& scene = GetRendererScene();
    const int handle = a.GetSceneHandle();
    scene.SetVisible(nullptr, 0, &handle, 1);
    EXPECT_TRUE(a.IsVisibleInScene());
    scene.EndOfFrameVisibility();
    EXPECT_TRUE(a.IsVisibleInScene());
    scene.EndOfFrameVisibility();
    EXPECT_FALSE(a.IsVisibleInScene());
}

}}  // namespace ::ORVEX_FILE_ID
