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
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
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

    // A quad over x 0..0.5 on one bone, the rig's node of that path.
    Mesh& MakeBoneQuad(const char* bonePath) {
        Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
        const Matrix4x4f identity[1];
        mesh.SetBindposes(identity, 1);
        std::vector<BoneInfluence> weights(4);
        for (BoneInfluence& influence : weights) influence.weight[0] = 1.0f;
        EXPECT_TRUE(mesh.SetBoneWeights(weights.data(), weights.size()));
        mesh.GetBoneNameHashes().push_back(kinemar::NameHash(bonePath));
        return mesh;
    }

    // A skin drawing the mesh at its parent's place.
    SkinnedMeshRenderer& MakeSkin(Mesh& mesh, Transform& parent) {
        GameObject& skin = *CreateGameObject("Skin", "Transform", "SkinnedMeshRenderer", nullptr);
        skin.GetTransformPtr()->SetParent(&parent);
        skin.GetTransformPtr()->SetLocalPosition(Vector3f(0.0f, 0.0f, 0.0f));
        auto& renderer = *static_cast<SkinnedMeshRenderer*>(skin.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
        renderer.SetMaterial(m_Material, 0);
        renderer.SetMesh(&mesh);
        return renderer;
    }

    // An Animator of no hierarchy on the avatar, playing nothing.
    Animator* AddOptimisedAnimator(GameObject& owner, Avatar& avatar) {
        std::string error;
        auto* animator = static_cast<Animator*>(AddComponentByName(owner, "Animator", &error));
        EXPECT_NE(animator, nullptr) << error;
        if (animator == nullptr) return nullptr;
        animator->SetAvatar(&avatar);
        animator->SetHasTransformHierarchy(false);
        animator->FinishLoad(kAwakeFromRead);
        return animator;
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

    BuildObjects objects;
    AnimatorAssets assets;
    RenderTexture* m_Target = nullptr;
};

TEST_F(AnimatorSkinDrawingTest, OptimisedGenericAndHumanoidAnimatorsDrawTheirSkinFromTheAvatarPose) {
    ASSERT_NE(assets.genericAvatar, nullptr);
    const std::pair<Avatar*, const char*> rigs[] = {{assets.genericAvatar, "Root/Hips"}, {assets.humanoidAvatar, "Hips"}};
    for (const auto& [avatar, hipsPath] : rigs) {
        Mesh& mesh = MakeBoneQuad(hipsPath);

        // The character stands so that its hips, in the default pose, are at the origin.
        const kinemar::AvatarConstant& constant = *avatar->GetAvatarConstant();
        float height = 0.0f;
        for (int32_t node = kinemar::FindNodeByID(*constant.m_AvatarSkeleton, kinemar::NameHash(hipsPath)); node >= 0;
             node = constant.m_AvatarSkeleton->m_Node[uint32_t(node)].m_ParentId)
            height += constant.m_DefaultPose->m_X[uint32_t(node)].t.y;
        GameObject& character = *CreateGameObject("Character", "Transform", nullptr);
        character.GetTransformPtr()->SetPosition(Vector3f(0.0f, -height, 0.0f));
        SkinnedMeshRenderer& renderer = MakeSkin(mesh, *character.GetTransformPtr());
        renderer.RefreshTransformInfo();
        Animator* animator = AddOptimisedAnimator(character, *avatar);
        ASSERT_NE(animator, nullptr);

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
        // Two characters standing so that their hips, in the default pose, are at the origin.
        GameObject* characters[2];
        for (GameObject*& character : characters) {
            character = CreateGameObject("Character", "Transform", nullptr);
            character->GetTransformPtr()->SetPosition(Vector3f(0.0f, -1.0f, 0.0f));
        }
        ASSERT_NE(AddOptimisedAnimator(*characters[0], *assets.genericAvatar), nullptr);
        ASSERT_NE(AddOptimisedAnimator(*characters[1], tailed), nullptr);
        // The skin under the first, or with an Animator of its own on the sample rig under the second.
        SkinnedMeshRenderer& renderer =
            MakeSkin(MakeBoneQuad("Root/Hips"), *characters[destroyOwnAnimator ? 1 : 0]->GetTransformPtr());
        GameObject& skin = renderer.GetGameObject();
        if (destroyOwnAnimator) {
            ASSERT_NE(AddOptimisedAnimator(skin, *assets.genericAvatar), nullptr);
        }
        renderer.RefreshTransformInfo();
        renderer.RendererBecameVisible();
        ExpectQuadOn(renderer, true, "first");

        if (destroyOwnAnimator) {
            DestroyObjectHighLevel(skin.QueryComponentExactClassID(kClassAnimator));
        } else {
            skin.Deactivate();
            skin.GetTransformPtr()->SetParent(characters[1]->GetTransformPtr());
            skin.Activate();
        }
        renderer.RefreshTransformInfo();
        renderer.RendererBecameVisible();
        ExpectQuadOn(renderer, true, destroyOwnAnimator ? "own animator destroyed" : "moved");
        for (GameObject* character : characters) DestroyObjectHighLevel(character);
    }
}

// The object a script's log handler destroys when told of a line.
int s_AnimatorDestroyedOnLog = 0;

void DestroyAnimatorOnLog(const char*, const char*, int) {
    if (s_AnimatorDestroyedOnLog != 0)
        DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_AnimatorDestroyedOnLog, 0)));
}

// A skin posed by an evaluated Animator is prepared with its pose before the frame's matrix jobs
// run; a renderer prepared after it logs, and a script told of the line destroys that Animator and
// its pose. The job does not read the pose, and the skin is left undrawn as one without an Animator.
TEST_F(AnimatorSkinDrawingTest, AnAnimatorALogHandlerDestroysWhileTheSkinsArePreparedLeavesItsSkinUnposed) {
    // A renderer whose influence names a bone past its bind poses, which logs each preparation.
    Mesh& logging = MakeBoneQuad("Root/Hips");
    std::vector<BoneInfluence> weights(logging.GetBoneWeights().begin(), logging.GetBoneWeights().end());
    weights[1].boneIndex[0] = 7;
    ASSERT_TRUE(logging.SetBoneWeights(weights.data(), weights.size()));
    GameObject& stand = *CreateGameObject("Stand", "Transform", nullptr);
    SkinnedMeshRenderer& logger = MakeSkin(logging, *stand.GetTransformPtr());

    GameObject& character = *CreateGameObject("Character", "Transform", nullptr);
    character.GetTransformPtr()->SetPosition(Vector3f(0.0f, -1.0f, 0.0f));
    SkinnedMeshRenderer& skin = MakeSkin(MakeBoneQuad("Root/Hips"), *character.GetTransformPtr());
    Animator* animator = AddOptimisedAnimator(character, *assets.genericAvatar);
    ASSERT_NE(animator, nullptr);
    animator->SetRuntimeAnimatorController(assets.controller);
    Animator* animators[] = {animator};
    UpdateAnimators(animators, 1, 0.0f, true, true, 0.0f);
    ASSERT_NE(animator->GetSkeletonPoseOutput(), nullptr);
    // The update takes the skin first.
    logger.RendererBecameVisible();
    skin.RefreshTransformInfo();
    skin.RendererBecameVisible();

    s_AnimatorDestroyedOnLog = animator->GetInstanceID();
    {
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyAnimatorOnLog, false);
        UpdateAllSkinnedMeshes();
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_AnimatorDestroyedOnLog, 0);
        const std::vector<std::array<int, 4>> pixels = DrawAndProbe(skin);
        EXPECT_TRUE(PixelNear(pixels[0], 0, 0, 0, 255));
        EXPECT_TRUE(PixelNear(pixels[1], 0, 0, 0, 255));
    }
    DestroyObjectHighLevel(&character);
    DestroyObjectHighLevel(&stand);
}

// A skin whose bone names are not the avatar's logs as its bones are bound, in the frame's skinning
// or a script's bake, and a script told of the line destroys the skin: nothing reads or writes it
// after, and the frame draws on.
TEST_F(AnimatorSkinDrawingTest, ASkinALogHandlerDestroysAsItsBonesFailToBindIsLeft) {
    for (const bool bake : {false, true}) {
        SCOPED_TRACE(bake ? "bake" : "frame");
        GameObject& character = *CreateGameObject("Character", "Transform", nullptr);
        SkinnedMeshRenderer& skin = MakeSkin(MakeBoneQuad("Root/Tail"), *character.GetTransformPtr());
        ASSERT_NE(AddOptimisedAnimator(character, *assets.genericAvatar), nullptr);
        skin.RendererBecameVisible();
        Mesh& target = MakeQuadMesh({{0.0f, 0.0f, 1.0f, 1.0f}});
        s_AnimatorDestroyedOnLog = skin.GetGameObject().GetInstanceID();
        {
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&DestroyAnimatorOnLog, false);
            if (bake)
                skin.BakeMesh(target);
            else
                UpdateAllSkinnedMeshes();
            SetScriptLogCallback(nullptr, false);
            ASSERT_FALSE(log.Get().empty());
        }
        EXPECT_EQ(s_AnimatorDestroyedOnLog, 0);
        UpdateAllSkinnedMeshes();
        DestroyObjectHighLevel(&character);
    }
}

}}  // namespace ::ORVEX_FILE_ID
