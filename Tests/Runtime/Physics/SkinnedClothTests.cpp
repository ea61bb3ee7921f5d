// Skinned cloth around a skinned quad: the coefficients and their fade after enabling, the vertices
// handed over and written back by the cloth step (into the renderer's own buffer before it draws),
// the choice of cloth scene by particle load, and the faults of a cloth without kit cloth and of a
// cloth step without time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/SkinnedCloth.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Physics/ClothTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// The positions of the skinned quad as a renderer would hand them over: x 0..0.5, y 0..1.
struct HandedVertices {
    float data[4][6] = {{0, 0, 0, 0, 0, 1}, {0.5f, 0, 0, 0, 0, 1}, {0.5f, 1, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}};
    void* positions() { return &data[0][0]; }
    void* normals() { return &data[0][3]; }
    static constexpr int kStride = 6 * sizeof(float);
};

class SkinnedClothTest : public ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        // The first frames of a clock have no time; from here each frame is one refresh.
        AdvanceFrame();
        AdvanceFrame();
    }
    // The quad x 0..0.5, y 0..1 on two bones.
    Mesh& MakeSkinnedQuad(bool lines = false) {
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        if (lines) {
            const uint16_t pair[2] = {0, 1};
            mesh.SetIndices(pair, 2, 0, kMeshTopologyLines, Mesh::kIndices16Bit);
        }
        const Matrix4x4f identity[2];
        mesh.SetBindposes(identity, 2);
        std::vector<BoneInfluence> weights(4);
        for (BoneInfluence& weight : weights) weight.weight[0] = 1.0f;
        EXPECT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
        return mesh;
    }
    SkinnedCloth& MakeSkinnedCloth(bool lines = false) {
        Mesh& mesh = MakeSkinnedQuad(lines);
        GameObject& bone = MakeObject("Bone", Vector3f(), nullptr);
        GameObject& object = MakeObject("Skinned", Vector3f(), "SkinnedMeshRenderer", "SkinnedCloth");
        auto& renderer = *static_cast<SkinnedMeshRenderer*>(object.QueryComponentDerived(kClassSkinnedMeshRenderer));
        renderer.SetMaterial(&FlatMaterial(), 0);
        renderer.SetMesh(&mesh);
        dynamic_array<PPtr<Transform>> bones(kMemTempAlloc);
        bones.push_back(PPtr<Transform>(bone.GetTransformPtr()));
        bones.push_back(PPtr<Transform>(bone.GetTransformPtr()));
        renderer.SetBones(bones);
        renderer.RefreshTransformInfo();
        auto& cloth = *static_cast<SkinnedCloth*>(object.QueryComponentDerived(kClassSkinnedCloth));
        cloth.FinishLoad(kAwakeFromRead);
        return cloth;
    }
    SkinnedMeshRenderer& RendererOf(SkinnedCloth& cloth) {
        return *static_cast<SkinnedMeshRenderer*>(cloth.GetGameObject().QueryComponentDerived(kClassSkinnedMeshRenderer));
    }
    // Frames of the late update until the fade is over.
    void FadeIn(SkinnedCloth& cloth) {
        for (int i = 0; i < 10 && cloth.GetBlend() < 1.0f; ++i) {
            AdvanceFrame();
            cloth.LateUpdate();
        }
    }
    void Hand(SkinnedCloth& cloth, HandedVertices& vertices) {
        GetPhysicsModule()->UpdateSkinnedCloth(cloth, vertices.positions(), vertices.normals(), nullptr, HandedVertices::kStride);
    }
    float KitMaxDistance(SkinnedCloth& cloth, size_t particle) {
        return cloth.GetKitCloth()->GetConstrainCoefficients()[particle].maxDistance;
    }
};

TEST_F(SkinnedClothTest, CoefficientsGrowWithDefaultsAndFadeInOverATenthOfASecondAfterEnabling) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_EQ(RendererOf(cloth).GetCloth(), &cloth);
    ASSERT_EQ(cloth.GetCoefficients().size(), 4u);
    const ClothConstrainCoefficients& c = cloth.GetCoefficients()[0];
    EXPECT_EQ(c.maxDistance, 0.05f);
    EXPECT_EQ(c.maxDistanceBias, 0.0f);
    EXPECT_EQ(c.collisionSphereRadius, 0.5f);
    EXPECT_EQ(c.collisionSphereDistance, 0.0f);
    for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.2f;

    // Blend 0 pins every particle; three refreshes (0.05 s) later half the distance is allowed.
    cloth.ApplyCoefficients();
    EXPECT_EQ(KitMaxDistance(cloth, 3), 0.0f);
    for (int i = 0; i < 3; ++i) GetDeviceClock().AdvanceRefresh();
    time->Update();
    cloth.LateUpdate();
    EXPECT_NEAR(cloth.GetBlend(), 0.5f, 1e-4f);
    EXPECT_NEAR(KitMaxDistance(cloth, 3), 0.1f, 1e-5f);
    FadeIn(cloth);
    EXPECT_EQ(KitMaxDistance(cloth, 3), 0.2f);

    // Disabling lets the renderer skin on its own; enabling starts the fade again.
    cloth.SetEnabled(false);
    EXPECT_EQ(RendererOf(cloth).GetCloth(), nullptr);
    cloth.SetEnabled(true);
    EXPECT_EQ(RendererOf(cloth).GetCloth(), &cloth);
    EXPECT_EQ(cloth.GetBlend(), 0.0f);
    AdvanceFrame();
    cloth.LateUpdate();
    EXPECT_NEAR(KitMaxDistance(cloth, 3), 0.2f / 6.0f, 1e-4f);
}

TEST_F(SkinnedClothTest, TheClothStepWritesSimulatedVerticesBackWithinTheirDistance) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.25f;
    HandedVertices pinned;
    // Blend 0: held at the skinned positions.
    Hand(cloth, pinned);
    physics->StepCloth();
    EXPECT_EQ(pinned.data[2][1], 1.0f);
    EXPECT_EQ(pinned.data[0][0], 0.0f);

    FadeIn(cloth);
    float lowest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        HandedVertices handed;
        Hand(cloth, handed);
        AdvanceFrame();
        physics->StepCloth();
        lowest = handed.data[2][1];
    }
    EXPECT_LT(lowest, 0.9f);   // gravity pulls it down
    EXPECT_GT(lowest, 0.74f);  // no further than its distance
    // Nothing handed over this frame: nothing written.
    HandedVertices untouched;
    physics->StepCloth();
    EXPECT_EQ(untouched.data[2][1], 1.0f);
}

TEST_F(SkinnedClothTest, TheRendererDrawsTheVerticesTheClothJobWroteBack) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.25f;
    SkinnedMeshRenderer& renderer = RendererOf(cloth);
    renderer.RendererBecameVisible();
    FadeIn(cloth);
    auto topRow = [&] {
        RenderTexture& target = MakeTarget();
        BeginTargetFrame(target);
        const ChannelBindingSet* channels = renderer.GetMaterial(0)->SetPass(0, 0);
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, *channels);
        const std::array<int, 4> pixel = ReadPixel(16, 60);
        EndTargetFrame();
        return pixel;
    };
    UpdateAllSkinnedMeshes();
    EXPECT_TRUE(PixelNear(topRow(), 255, 0, 0, 255));
    for (int frame = 0; frame < 30; ++frame) {
        AdvanceFrame();
        physics->StepCloth();
        UpdateAllSkinnedMeshes();  // leaves the cloth's renderer as the cloth step left it
    }
    EXPECT_TRUE(PixelNear(topRow(), 0, 0, 0, 255));
}

// The object a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

void DestroyOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog != 0) DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// The cloth step prepares the skins of every visible cloth before it skins them; one whose
// influences name a bone past its bind poses logs, and a script told of the line may destroy the
// cloth prepared before it or the one after. Nothing freed is read, and the cloth left is stepped.
TEST_F(SkinnedClothTest, AClothDestroyedByALogHandlerWhileTheSkinsArePreparedIsLeftAndTheRestStepped) {
    for (const bool destroyPrepared : {true, false}) {
        SCOPED_TRACE(destroyPrepared ? "the cloth prepared before" : "the next cloth");
        // Made visible in order 0, 1, 2, the step takes them the other way round; 1 logs.
        SkinnedCloth* cloths[3];
        int objectIDs[3];
        for (int i = 0; i < 3; ++i) {
            cloths[i] = &MakeSkinnedCloth();
            for (ClothConstrainCoefficients& each : cloths[i]->GetCoefficients()) each.maxDistance = 0.25f;
            objectIDs[i] = cloths[i]->GetGameObject().GetInstanceID();
        }
        Mesh& logging = *RendererOf(*cloths[1]).GetCachedMesh();
        std::vector<BoneInfluence> weights(logging.GetBoneWeights().begin(), logging.GetBoneWeights().end());
        weights[1].boneIndex[0] = 7;
        ASSERT_TRUE(logging.SetBoneWeights(weights.data(), weights.size()));
        for (SkinnedCloth* cloth : cloths) {
            RendererOf(*cloth).RendererBecameVisible();
            FadeIn(*cloth);
        }
        const int doomed = destroyPrepared ? 2 : 0, left = destroyPrepared ? 0 : 2;
        SkinnedCloth& kept = *cloths[left];
        s_DestroyedOnLog = objectIDs[doomed];
        {
            LogCapture log;
            SetScriptLogCallback(&DestroyOnLog, false);
            for (int frame = 0; frame < 10; ++frame) {
                AdvanceFrame();
                physics->StepCloth();
            }
            SetScriptLogCallback(nullptr, false);
        }
        EXPECT_EQ(s_DestroyedOnLog, 0);
        EXPECT_EQ(Object::IDToPointer(objectIDs[doomed]), nullptr);
        // The cloth left was skinned for its step.
        EXPECT_TRUE(RendererOf(kept).TakeSkinnedForCloth());
        for (const int id : objectIDs)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object);
    }
}

TEST_F(SkinnedClothTest, ClothScenesArePickedByParticleLoad) {
    EXPECT_EQ(ClothSceneSlotCount(1), 1u);
    EXPECT_EQ(ClothSceneSlotCount(2), 8u);
    EXPECT_EQ(ClothSceneSlotCount(8), 32u);
    EXPECT_EQ(ClothSceneSlotCount(16), 32u);

    std::vector<PhysicsKit::Scene*>& slots = GetClothScenes();
    const std::vector<PhysicsKit::Scene*> kept = slots;
    slots.assign(3, nullptr);
    SkinnedCloth& first = MakeSkinnedCloth();
    ASSERT_NE(first.GetKitCloth(), nullptr);
    EXPECT_EQ(&first.GetKitCloth()->GetScene(), slots[0]);
    EXPECT_EQ(slots[1], nullptr);
    // The next goes into the first empty slot, made on the way.
    SkinnedCloth& second = MakeSkinnedCloth();
    EXPECT_EQ(&second.GetKitCloth()->GetScene(), slots[1]);
    SkinnedCloth& third = MakeSkinnedCloth();
    EXPECT_EQ(&third.GetKitCloth()->GetScene(), slots[2]);
    // All loaded: the smallest load wins, the earliest on ties.
    third.ReleaseCloth();
    SkinnedCloth& fourth = MakeSkinnedCloth();
    EXPECT_EQ(&fourth.GetKitCloth()->GetScene(), slots[2]);
    SkinnedCloth& fifth = MakeSkinnedCloth();
    EXPECT_EQ(&fifth.GetKitCloth()->GetScene(), slots[0]);

    // A scene left without cloth goes at the next step.
    for (SkinnedCloth* cloth : {&first, &second, &fourth, &fifth}) cloth->ReleaseCloth();
    physics->StepCloth();
    for (PhysicsKit::Scene* slot : slots) EXPECT_EQ(slot, nullptr);
    slots = kept;
}

TEST_F(SkinnedClothTest, TheEmptySceneResetMovesSurvivingSkinnedClothsIntoNewClothScenes) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    PhysicsKit::Scene& main = *GetMainScene();
    ASSERT_EQ(main.GetActorCount() + main.GetStaticShapeCount() + main.GetJointCount() + main.GetClothCount(), 0u);
    physics->RecreateSceneIfEmpty();
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_EQ(&cloth.GetKitCloth()->GetScene(), GetClothScenes()[0]);
    HandedVertices handed;
    Hand(cloth, handed);
    physics->StepCloth();
    EXPECT_EQ(handed.data[2][1], 1.0f);  // written back, pinned by the fade
}

int s_Doomed = 0;

void DestroyTheDoomedOnLog(const char*, const char*, int) {
    if (s_Doomed != 0) DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_Doomed, 0)), true);
}

// The reset builds each surviving cloth again, and a mesh without normals is warned of: a script
// told of the line may destroy a cloth the reset has yet to build, or the one being built, which
// is then left alone.
TEST_F(SkinnedClothTest, AClothDestroyedByTheScriptToldOfAMeshWithoutNormalsIsLeftByTheReset) {
    SkinnedCloth& first = MakeSkinnedCloth();
    SkinnedCloth& second = MakeSkinnedCloth();
    ASSERT_NE(second.GetKitCloth(), nullptr);
    RendererOf(first).GetMesh()->SetNormals(nullptr, 0);
    const int id = second.GetGameObject().GetInstanceID();
    s_Doomed = id;
    LogCapture log;
    SetScriptLogCallback(&DestroyTheDoomedOnLog, false);
    physics->RecreateSceneIfEmpty();
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_NE(first.GetKitCloth(), nullptr);
    const int firstID = first.GetGameObject().GetInstanceID();
    s_Doomed = firstID;
    SetScriptLogCallback(&DestroyTheDoomedOnLog, false);
    physics->RecreateSceneIfEmpty();
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_Doomed, 0);
    EXPECT_EQ(Object::IDToPointer(firstID), nullptr);
}

// A switched-off cloth that the empty-scene reset moves into a new cloth scene stays paused there:
// the vertices its renderer hands over come back as they went, until it is switched on again.
TEST_F(SkinnedClothTest, ASwitchedOffClothMovedByTheEmptySceneResetStaysPaused) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.25f;
    FadeIn(cloth);
    cloth.SetEnabled(false);
    physics->RecreateSceneIfEmpty();
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_TRUE(cloth.GetKitCloth()->IsSleeping());
    auto lowestAfterFrames = [&](bool lateUpdate) {
        float lowest = 1.0f;
        for (int frame = 0; frame < 30; ++frame) {
            HandedVertices handed;
            Hand(cloth, handed);
            AdvanceFrame();
            if (lateUpdate) cloth.LateUpdate();
            physics->StepCloth();
            lowest = std::min(lowest, handed.data[2][1]);
        }
        return lowest;
    };
    EXPECT_EQ(lowestAfterFrames(false), 1.0f);

    cloth.SetEnabled(true);
    EXPECT_FALSE(cloth.GetKitCloth()->IsSleeping());
    EXPECT_LT(lowestAfterFrames(true), 0.9f);  // it swings again
}

TEST_F(SkinnedClothTest, AClothWithoutKitClothTakesNoVertices) {
    PhysicsKit::UserAllocator* engine = PhysicsKit::GetUserAllocator();
    class Refusing final : public PhysicsKit::UserAllocator {
    public:
        void* Allocate(size_t) override { return nullptr; }
        void* AllocateWithHint(size_t, int) override { return nullptr; }
        void* AllocateDebug(size_t, const char*, int) override { return nullptr; }
        void* AllocateDebugWithHint(size_t, const char*, int, const char*, int) override { return nullptr; }
        void* Reallocate(void*, size_t) override { return nullptr; }
        void Free(void*) override {}
    } refusing;
    PhysicsKit::StopCooking();
    PhysicsKit::SetUserAllocator(&refusing);
    {
        LogCapture log;
        StartPhysicsCooking();
        PhysicsKit::SetUserAllocator(engine);
        SkinnedCloth& cloth = MakeSkinnedCloth();
        EXPECT_EQ(cloth.GetKitCloth(), nullptr);
        HandedVertices handed;
        Hand(cloth, handed);
        physics->StepCloth();
        EXPECT_EQ(handed.data[2][1], 1.0f);
    }
    EXPECT_TRUE(StartPhysicsCooking());
}

TEST_F(SkinnedClothTest, NoClothStepRunsWhileTheSmoothedFrameTimeIsZero) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    FadeIn(cloth);
    // A fresh manager on a paused frame: no time to step by.
    PhysicsManager* fresh = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    fresh->Reset();
    time->SetTimeScale(0.0f);
    AdvanceFrame();
    ASSERT_EQ(time->GetDeltaTime(), 0.0f);
    HandedVertices handed;
    Hand(cloth, handed);
    fresh->StepCloth();
    EXPECT_EQ(fresh->GetClothDeltaTime(), 0.0f);
    EXPECT_EQ(handed.data[2][1], 1.0f);
    const Vector3f particle = cloth.GetKitCloth()->GetPosition(2);
    EXPECT_TRUE(std::isfinite(particle.x) && std::isfinite(particle.y) && std::isfinite(particle.z));
    EXPECT_TRUE(std::isfinite(cloth.GetKitCloth()->GetScene().GetGravity().y));

    time->SetTimeScale(1.0f);
    AdvanceFrame();
    fresh->StepCloth();
    EXPECT_GT(fresh->GetClothDeltaTime(), 0.0f);
    EXPECT_TRUE(std::isfinite(handed.data[2][1]));
    Object::DestroySingleObject(fresh);
}

// Paused by a time scale of 0, the smoothed frame time of the cloth step falls by a hundredth each
// frame: after some 8600 frames (under two and a half minutes at 60 Hz) the gravity scaled by the
// fixed step over it went past the float range, and the kit refused it with an error on every frame
// from then on for as long as the pause lasted. The cloth stays still and says nothing.
TEST_F(SkinnedClothTest, AClothPausedForMinutesStaysStillAndLogsNothing) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.25f;
    FadeIn(cloth);
    auto frame = [&] {
        HandedVertices handed;
        Hand(cloth, handed);
        AdvanceFrame();
        cloth.LateUpdate();
        physics->StepCloth();
        return handed.data[2][1];
    };
    for (int i = 0; i < 30; ++i) frame();
    time->SetTimeScale(0.0f);
    const float paused = frame();
    LogCapture log;
    float shown = paused;
    for (int i = 0; i < 10000; ++i) shown = frame();
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    EXPECT_NEAR(shown, paused, 1e-3f);
    const Vector3f gravity = cloth.GetKitCloth()->GetScene().GetGravity();
    EXPECT_TRUE(IsFinite(gravity));

    time->SetTimeScale(1.0f);
    for (int i = 0; i < 100; ++i) shown = frame();
    EXPECT_TRUE(std::isfinite(shown));
    EXPECT_LT(shown, 1.0f);
    EXPECT_GT(shown, 0.74f);
}

// A skinned mesh the cloth cannot be made from (here one of lines) was extracted, welded and refused
// again, with its error, on every frame the renderer skinned it. It is said once; a new mesh on the
// renderer is taken up.
TEST_F(SkinnedClothTest, AMeshTheClothCannotBeMadeFromIsRefusedOnceNotOnEveryFrame) {
    LogCapture log;
    SkinnedCloth& cloth = MakeSkinnedCloth(true);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            HandedVertices handed;
            Hand(cloth, handed);
            AdvanceFrame();
            cloth.LateUpdate();
            physics->StepCloth();
        }
    };
    frames(5);
    EXPECT_EQ(cloth.GetKitCloth(), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Failed to extract collision data: non-triangle mesh.");

    RendererOf(cloth).SetMesh(&MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}}));
    frames(1);
    EXPECT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_EQ(log.Get().size(), 1u);
}

// The cloth step scaled each cloth's acceleration by the fixed step over the frame time and left it
// so: a cloth that gave no new one on the next frame, switched off or without its renderer, had it
// scaled again on every frame (by 1.2 at 60 Hz), past 1e38 within seconds. Switched on again after
// the frame's late updates, it was thrown to its full distance on its first frame. The acceleration
// given is scaled for one step only.
TEST_F(SkinnedClothTest, AClothGivenNoNewAccelerationIsNotPushedHarderOnEveryFrame) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.25f;
    cloth.SetExternalAcceleration(Vector3f(1.0f, 0.0f, 0.0f));
    FadeIn(cloth);
    HandedVertices handed;
    auto frame = [&](bool lateUpdate) {
        handed = HandedVertices();
        if (cloth.GetGameObject().QueryComponentDerived(kClassSkinnedMeshRenderer) != nullptr) Hand(cloth, handed);
        AdvanceFrame();
        if (lateUpdate && cloth.GetEnabled()) cloth.LateUpdate();
        physics->StepCloth();
    };
    for (int i = 0; i < 30; ++i) frame(true);

    cloth.SetEnabled(false);
    for (int i = 0; i < 600; ++i) frame(true);
    EXPECT_EQ(cloth.GetKitCloth()->GetExternalAcceleration(), Vector3f(1.0f, 0.0f, 0.0f));
    // Switched on by a script's late update: the step comes before the cloth's own. Enabling
    // places the particles on the vertices handed over, and a push of 1 barely moves them.
    cloth.SetEnabled(true);
    frame(false);
    EXPECT_NEAR(handed.data[2][0], 0.5f, 0.01f);

    // Its renderer gone (only a forced destruction can take it from under the cloth).
    DestroyObjectHighLevel(&RendererOf(cloth), true);
    for (int i = 0; i < 600; ++i) frame(true);
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_EQ(cloth.GetKitCloth()->GetExternalAcceleration(), Vector3f(1.0f, 0.0f, 0.0f));
}

// A cloth rebuilt for a new mesh, for its object switched on again, or for a mesh destroyed and made
// anew by a script (here at the address of the old one, which the cloth took for the same mesh and
// kept its cloth), started from the mesh's own vertices instead of the skinned ones it was handed:
// on a character facing the other way it hung at its full distance off them. The first hand-over
// after a rebuild places the particles, as the first after enabling does.
TEST_F(SkinnedClothTest, AClothRebuiltForANewMeshOrItsObjectSwitchedOnStartsFromTheSkinnedVertices) {
    struct Case {
        const char* name;
        std::function<void(SkinnedCloth&)> change;
    };
    const Case cases[] = {
        {"mesh replaced", [&](SkinnedCloth& cloth) { RendererOf(cloth).SetMesh(&MakeSkinnedQuad()); }},
        {"object switched off and on",
         [&](SkinnedCloth& cloth) {
             cloth.GetGameObject().SetActive(false);
             cloth.GetGameObject().SetActive(true);
         }},
        {"mesh destroyed and made anew",
         [&](SkinnedCloth& cloth) {
             Mesh& first = MakeSkinnedQuad();
             RendererOf(cloth).SetMesh(&first);
             HandedVertices handed;
             Hand(cloth, handed);  // built from it
             DestroyKept(first);
             RendererOf(cloth).SetMesh(&MakeSkinnedQuad());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinnedCloth& cloth = MakeSkinnedCloth();
        for (ClothConstrainCoefficients& each : cloth.GetCoefficients()) each.maxDistance = 0.25f;
        FadeIn(cloth);
        HandedVertices handed;
        Hand(cloth, handed);
        physics->StepCloth();
        c.change(cloth);
        ASSERT_NE(cloth.GetKitCloth(), nullptr);
        // Turned round: the renderer hands the quad over at x 0..-0.5.
        HandedVertices turned;
        for (auto& vertex : turned.data) vertex[0] = -vertex[0];
        Hand(cloth, turned);
        AdvanceFrame();
        physics->StepCloth();
        EXPECT_NEAR(turned.data[2][0], -0.5f, 0.01f);
    }
}

// A cloth made while its renderer had no mesh never held the renderer, so the mesh a script gave it
// later (here the one it was built from before) was skinned without cloth for good. It is built at
// the first hand-over of that mesh.
TEST_F(SkinnedClothTest, AClothMadeBesideARendererWithoutAMeshIsBuiltOnceTheMeshIsGiven) {
    SkinnedCloth& cloth = MakeSkinnedCloth();
    SkinnedMeshRenderer& renderer = RendererOf(cloth);
    const PPtr<Mesh> mesh = renderer.GetMesh();
    cloth.GetGameObject().SetActive(false);
    renderer.SetMesh(nullptr);
    cloth.GetGameObject().SetActive(true);
    EXPECT_EQ(cloth.GetKitCloth(), nullptr);

    renderer.SetMesh(mesh);  // the one it was built from before
    renderer.RendererBecameVisible();
    AdvanceFrame();
    cloth.LateUpdate();
    physics->StepCloth();  // skins the renderer and hands its vertices over
    ASSERT_NE(cloth.GetKitCloth(), nullptr);
    EXPECT_EQ(renderer.GetCloth(), &cloth);
    EXPECT_EQ(cloth.GetKitCloth()->GetNumberOfParticles(), 4u);
}

}}  // namespace ::ORVEX_FILE_ID
