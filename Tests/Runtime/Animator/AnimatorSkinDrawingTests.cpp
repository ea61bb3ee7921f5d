// An optimised Animator (no transform hierarchy) drawing a skinned mesh: the mesh's bone names
// bind to the avatar skeleton and its matrices come from the avatar pose placed at the Animator,
// then from the evaluated pose.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/AnimatorModule.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/AnimatorBlobBuild.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class AnimatorSkinDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        InitializeAnimatorModule();
        assets = MakeAnimatorAssets(objects);
    }

    // Draws the renderer alone; the pixels at x 0.125 and 0.625 of the middle row.
    std::vector<std::array<int, 4>> DrawAndProbe(SkinnedMeshRenderer& renderer) {
        RenderTexture& target = m_Target != nullptr ? *m_Target : *(m_Target = &MakeTarget());
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, *channels);
        std::vector<std::array<int, 4>> pixels = {ReadPixel(8, 32), ReadPixel(40, 32)};
        EndTargetFrame();
        return pixels;
    }

    // Skins the frame and draws: the red quad covers the left probe or the right one.
    void ExpectQuadOn(SkinnedMeshRenderer& renderer, bool left, const char* label) {
        UpdateAllSkinnedMeshes();
        const std::vector<std::array<int, 4>> pixels = DrawAndProbe(renderer);
        EXPECT_TRUE(PixelNear(pixels[left ? 0 : 1], 255, 0, 0, 255)) << label;
        EXPECT_TRUE(PixelNear(pixels[left ? 1 : 0], 0, 0, 0, 255)) << label;
    }

    // A quad over x 0..0.5 on one bone, Root/Hips.
    Mesh& MakeHipsQuad() {
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        const Matrix4x4f identity[1];
        mesh.SetBindposes(identity, 1);
        std::vector<BoneInfluence> weights(4);
        for (BoneInfluence& influence : weights) influence.weight[0] = 1.0f;
        EXPECT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
        mesh.GetBoneNameHashes().push_back(kinemar::NameHash("Root/Hips"));
        return mesh;
    }

    // A generic rig whose hips stand where the sample rig's do, but as its fourth node: its third
    // is a tail half a unit to the right of them.
    Avatar& MakeTailedAvatar() {
        using AnimatorBuild::Bone;
        static const std::vector<Bone> bones = {{"", -1, {}},
                                                {"Root", 0, {}},
                                                {"Root/Tail", 1, {0.5f, 1.0f, 0.0f, 0.0f}},
                                                {"Root/Hips", 1, {0.0f, 1.0f, 0.0f, 0.0f}}};
        Avatar& avatar = *objects.Make<Avatar>(kClassAvatar);
        uint32_t size = 0;
        kinemar::AvatarConstant* constant = AnimatorBuild::BuildInOneBlock(
            avatar.GetAllocator(), size, [](AnimatorBuild::Allocator& allocator) { return AnimatorBuild::BuildGenericAvatar(bones, 3, allocator); });
        avatar.SetAvatarConstant(constant, size);
        return avatar;
    }

    // A character standing so that its hips, in the default pose, are at the origin, with an
    // Animator of no hierarchy playing nothing.
    GameObject& MakeCharacter(Avatar& avatar) {
        GameObject& character = *CreateGameObject("Character", "Transform", nullptr);
        character.GetTransformPtr()->SetPosition(Vector3f(0.0f, -1.0f, 0.0f));
        std::string error;
        auto* animator = static_cast<Animator*>(AddComponentByName(character, "Animator", &error));
        EXPECT_NE(animator, nullptr) << error;
        animator->SetAvatar(&avatar);
        animator->SetHasTransformHierarchy(false);
        animator->FinishLoad(kAwakeFromRead);
        return character;
    }

    BuildObjects objects;
    AnimatorAssets assets;
    RenderTexture* m_Target = nullptr;
};

TEST_F(AnimatorSkinDrawingTest, OptimisedGenericAndHumanoidAnimatorsDrawTheirSkinFromTheAvatarPose) {
    ASSERT_NE(assets.genericAvatar, nullptr);
    const std::pair<Avatar*, const char*> rigs[] = {{assets.genericAvatar, "Root/Hips"}, {assets.humanoidAvatar, "Hips"}};
    for (const auto& [avatar, hipsPath] : rigs) {
        // A quad over x 0..0.5 on one bone, the avatar's hips.
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        const Matrix4x4f identity[1];
        mesh.SetBindposes(identity, 1);
        std::vector<BoneInfluence> weights(4);
        for (BoneInfluence& influence : weights) influence.weight[0] = 1.0f;
        ASSERT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
        mesh.GetBoneNameHashes().push_back(kinemar::NameHash(hipsPath));

        // The character stands so that its hips, in the default pose, are at the origin.
        const kinemar::AvatarConstant& constant = *avatar->GetAvatarConstant();
        float height = 0.0f;
        for (int32_t node = kinemar::FindNodeByID(*constant.m_AvatarSkeleton, kinemar::NameHash(hipsPath)); node >= 0;
             node = constant.m_AvatarSkeleton->m_Node[uint32_t(node)].m_ParentId)
            height += constant.m_DefaultPose->m_X[uint32_t(node)].t.y;
        GameObject& character = *CreateGameObject("Character", "Transform", nullptr);
        character.GetTransformPtr()->SetPosition(Vector3f(0.0f, -height, 0.0f));
        GameObject& skin = *CreateGameObject("Skin", "Transform", "SkinnedMeshRenderer", nullptr);
        skin.GetTransformPtr()->SetParent(character.GetTransformPtr());
        auto& renderer = *static_cast<SkinnedMeshRenderer*>(skin.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
        renderer.SetMaterial(m_Material, 0);
        renderer.SetMesh(&mesh);
        renderer.RefreshTransformInfo();
        std::string error;
        auto* animator = static_cast<Animator*>(AddComponentByName(character, "Animator", &error));
        ASSERT_NE(animator, nullptr) << error;
        animator->SetAvatar(avatar);
        animator->SetHasTransformHierarchy(false);
        animator->FinishLoad(kAwakeFromRead);

        renderer.RendererBecameVisible();
        Matrix4x4f bone;
        ASSERT_TRUE(renderer.GetBoneMatrices(1, &bone));
        EXPECT_NEAR(bone.MultiplyPoint3(Vector3f(0.0f, 0.0f, 0.0f)).y, 0.0f, 1e-5f) << hipsPath;
        ExpectQuadOn(renderer, true, hipsPath);

        // The character moves right by a quarter: so does the skin.
        character.GetTransformPtr()->SetPosition(Vector3f(0.25f, -height, 0.0f));
        renderer.RefreshTransformInfo();
        ExpectQuadOn(renderer, false, hipsPath);

        // Once evaluated, the skin follows the evaluated pose (through the module's skinning job),
        // not the transform: back at the start it stays right until the next evaluation. (The
        // humanoid's evaluated hips come from its human pose, which these generic clips leave at
        // the muscles' zero, not where the default pose has them.)
        if (avatar != assets.genericAvatar) {
            DestroyObjectHighLevel(&character);
            continue;
        }
        animator->SetRuntimeAnimatorController(assets.controller);
        ASSERT_TRUE(animator->IsBound());
        Animator* animators[] = {animator};
        UpdateAnimators(animators, 1, 0.0f, true, true, 0.0f);
        ASSERT_NE(animator->GetSkeletonPoseOutput(), nullptr);
        character.GetTransformPtr()->SetPosition(Vector3f(0.0f, -height, 0.0f));
        renderer.RefreshTransformInfo();
        ExpectQuadOn(renderer, false, hipsPath);
        UpdateAnimators(animators, 1, 0.0f, true, true, 0.0f);
        ExpectQuadOn(renderer, true, hipsPath);
        DestroyObjectHighLevel(&character);
    }
}

// The mesh's bones are bound to the skeleton of the Animator that poses them: a skin that a script
// moves to another character, or whose own Animator is destroyed under a character of its own,
// takes its bones from the new skeleton.
TEST_F(AnimatorSkinDrawingTest, ASkinTakenOverByAnotherAnimatorBindsItsBonesToThatAnimatorsSkeleton) {
    Avatar& tailed = MakeTailedAvatar();
    for (const bool destroyOwnAnimator : {false, true}) {
        GameObject& first = MakeCharacter(*assets.genericAvatar);
        GameObject& second = MakeCharacter(tailed);
        GameObject& skin = *CreateGameObject("Skin", "Transform", "SkinnedMeshRenderer", nullptr);
        auto& renderer = *static_cast<SkinnedMeshRenderer*>(skin.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
        renderer.SetMaterial(m_Material, 0);
        renderer.SetMesh(&MakeHipsQuad());
        if (destroyOwnAnimator) {
            // The skin's own Animator on the sample rig, under the tailed character.
            skin.GetTransformPtr()->SetParent(second.GetTransformPtr());
            std::string error;
            auto* own = static_cast<Animator*>(AddComponentByName(skin, "Animator", &error));
            ASSERT_NE(own, nullptr) << error;
            own->SetAvatar(assets.genericAvatar);
            own->SetHasTransformHierarchy(false);
            own->FinishLoad(kAwakeFromRead);
            skin.GetTransformPtr()->SetLocalPosition(Vector3f(0.0f, 0.0f, 0.0f));
        } else {
            skin.GetTransformPtr()->SetParent(first.GetTransformPtr());
        }
        renderer.RefreshTransformInfo();
        renderer.RendererBecameVisible();
        ExpectQuadOn(renderer, true, "first");

        if (destroyOwnAnimator) {
            DestroyObjectHighLevel(skin.QueryComponentExactClassID(kClassAnimator));
        } else {
            skin.Deactivate();
            skin.GetTransformPtr()->SetParent(second.GetTransformPtr());
            skin.Activate();
        }
        renderer.RefreshTransformInfo();
        renderer.RendererBecameVisible();
        ExpectQuadOn(renderer, true, destroyOwnAnimator ? "own animator destroyed" : "moved");
        DestroyObjectHighLevel(&first);
        DestroyObjectHighLevel(&second);
    }
}

}}  // namespace ::ORVEX_FILE_ID
