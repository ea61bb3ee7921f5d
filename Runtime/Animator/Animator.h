// The component that plays an animator controller through an avatar: its serialized choices, the
// per-instance records and scene bindings it builds when it binds, its place in the manager's
// lists while enabled with a controller, and the visibility of its renderers for culling.
#pragma once
#include <cstdint>

#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/AnimatorSceneBindings.h"
#include "Runtime/Animator/MemoryAllocators.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class AnimationClip;
class Avatar;
class Renderer;
class RuntimeAnimatorController;
class Transform;

// One set of records made by a bind. An Animator holds two, one for its controller and one for
// clip sampling. The pointers start null and go back to null when the set is released.
struct AnimatorBindings {
    kinemar::AvatarConstant* m_AvatarConstant = nullptr;
    kinemar::EvaluationInput* m_EvaluationInput = nullptr;
    kinemar::EvaluationOutput* m_EvaluationOutput = nullptr;
    // Null means nothing is bound. It also holds the controller memory, which is null while only
    // the avatar side is bound.
    kinemar::AvatarMemory* m_AvatarMemory = nullptr;
    kinemar::EvaluationScratch* m_EvaluationScratch = nullptr;
    // Borrowed from the controller asset and not freed with the set, as is m_ClipBindings.
    const kinemar::ControllerConstant* m_ControllerConstant = nullptr;
    kinemar::ClipMemories* m_ClipMemories = nullptr;
    AnimatorGenericBindings* m_GenericBindings = nullptr;
    SkeletonTransformBindings* m_AvatarBindings = nullptr;
    ClipSetBindings* m_ClipBindings = nullptr;
    // True only when m_AvatarConstant is the default one made for an Animator without an avatar.
    bool m_OwnsAvatarConstant = false;
};

// The values of both enums are written out with the component, so their numbers must stay as they
// are.
enum AnimatorCullingMode : int32_t { kCullAlwaysAnimate = 0, kCullBasedOnRenderers = 1 };
enum AnimatorUpdateMode : int32_t { kUpdateNormal = 0, kUpdateAnimatePhysics = 1, kUpdateUnscaledTime = 2 };

// Scene objects and assets are referred to, not owned; the bound records are owned and come from
// the two allocators. Several methods can run scripts that destroy the object, so callers of Bind,
// IsBound, GetAvatarConstant and SampleClip must be ready for it to be gone.
class Animator final : public Behaviour {
public:
    explicit Animator(MemoryLabel label);
    ~Animator() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassAnimator; }
    void Deactivate(int operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;
    // The mask tells which of position, rotation and scale changed; the others are left as stored.
    void OnTransformChanged(int mask);

    void Bind();
    void ClearBindings();
    bool IsBound();
    // Tests the stored reference only, not whether the controller is loaded or bound.
    bool HasController() const { return !m_Controller.IsNull(); }
    Avatar* GetAvatar() const;
    RuntimeAnimatorController* GetRuntimeAnimatorController() const;
    kinemar::AvatarConstant* GetAvatarConstant();
    bool IsHuman() const;
    const kinemar::SkeletonPose* GetSkeletonPoseOutput() const;
    Transform& GetAvatarRoot();
    // True when the clip was sampled and written. False can also follow a partly done job, such as
    // a human put in its default pose.
    bool SampleClip(AnimationClip& clip, float time);
    void UpdateManagerMembership();

    // Culling.
    void InitializeVisibilityCulling();
    void SetVisible(bool visible);
    bool IsVisible() const { return m_Visible; }
    void OnComponentAdded(Component& component);

    // These two setters only store the reference. Records already bound keep to the old asset
    // until they are cleared or bound again.
    void SetAvatar(PPtr<Avatar> avatar) { m_Avatar = avatar; }
    void SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController> controller) { m_Controller = controller; }
    int GetCullingMode() const { return m_CullingMode; }
    // The renderer list follows the new mode at the next InitializeVisibilityCulling.
    void SetCullingMode(int mode) { m_CullingMode = mode; }
    int GetUpdateMode() const { return m_UpdateMode; }
    // A listed Animator changes lists when FinishLoad next compares the mode with its index.
    void SetUpdateMode(int mode) { m_UpdateMode = mode; }
    bool GetApplyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }
    bool GetHasTransformHierarchy() const { return m_HasTransformHierarchy; }
    void SetHasTransformHierarchy(bool has) { m_HasTransformHierarchy = has; }
    bool GetAllowConstantClipSamplingOptimization() const { return m_AllowConstantClipSamplingOptimization; }

    AnimatorBindings& GetBindings() { return m_Bindings; }
    // Counts the releases of the records: a rebind can place fresh records at the old addresses.
    uint32_t GetBindingReleaseCount() const { return m_BindingReleases; }
    const Vector3f& GetDeltaPosition() const { return m_DeltaPosition; }
    const Quaternionf& GetDeltaRotation() const { return m_DeltaRotation; }
    void SetDeltaMotion(const Vector3f& position, const Quaternionf& rotation) {
        m_DeltaPosition = position;
        m_DeltaRotation = rotation;
    }
    // Handed out by reference so that the holder of the list can write the position back.
    int32_t& AnimatorsIndex() { return m_AnimatorsIndex; }
    int32_t& FixedAnimatorsIndex() { return m_FixedAnimatorsIndex; }
    const dynamic_array<Renderer*>& GetRenderers() const { return m_Renderers; }

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Animator)

private:
    void BindAvatarSide(AnimatorBindings& bindings, kinemar::memory::Allocator& allocator, kinemar::AvatarConstant* avatar);
    void DestroyBindings(AnimatorBindings& bindings, kinemar::memory::Allocator& allocator);
    void ClearSampleBindings();
    void CollectRenderers(Transform& transform);
    void ClearRenderers();
    bool AnyRendererVisible() const;
    static void OnRendererEvent(void* userData, Object* renderer, int eventKind);

    PPtr<Avatar> m_Avatar;
    PPtr<RuntimeAnimatorController> m_Controller;
    int32_t m_CullingMode = kCullAlwaysAnimate;
    int32_t m_UpdateMode = kUpdateNormal;
    bool m_ApplyRootMotion = true;
    bool m_HasTransformHierarchy = true;
    bool m_AllowConstantClipSamplingOptimization = true;

    // Places in the two update lists, -1 when in neither. FinishLoad checks the one that goes with
    // the update mode.
    int32_t m_AnimatorsIndex = -1;
    int32_t m_FixedAnimatorsIndex = -1;
    // False until culling has been set up or a renderer is seen, so the first sight counts as
    // becoming visible.
    bool m_Visible = false;
    // The bound records, laid end to end and freed together when the bindings clear.
    kinemar::memory::ChainedAllocator m_Allocator;
    AnimatorBindings m_Bindings;
    uint32_t m_BindingReleases = 0;
    // Kept apart from m_Allocator so that sampling can be reset as a whole without freeing the
    // controller's records.
    kinemar::memory::ChainedAllocator m_SampleAllocator;
    AnimatorBindings m_SampleBindings;
    // Raised at each release of the sample records, including the one that starts a sampling.
    uint32_t m_SampleBindingReleases = 0;
    Vector3f m_DeltaPosition;
    Quaternionf m_DeltaRotation;
    // Not owned. An entry is taken out when its renderer announces its destruction, so the
    // pointers stay valid.
    dynamic_array<Renderer*> m_Renderers;
    // Tie this object to the avatar and controller it is bound to; set in Bind and cleared with
    // the bindings.
    UserListNode m_AvatarUser;
    UserListNode m_ControllerUser;
};

// Poses the game object from the clip: through its Animator when that takes the clip, else by
// the clip's legacy curves.
void SampleAnimation(GameObject& gameObject, AnimationClip& clip, float time);
