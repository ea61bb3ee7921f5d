// A controller that plays another controller's state machines with some of its clips replaced.
// Its clip bindings are built on first use and dropped whenever the controller or a clip changes.
#pragma once
#include <vector>

#include "Runtime/Animator/AnimationSetBindings.h"
#include "Runtime/Animator/MemoryAllocators.h"
#include "Runtime/Animator/RuntimeAnimatorController.h"

struct AnimationClipOverride {
    PPtr<AnimationClip> m_OriginalClip;
    PPtr<AnimationClip> m_OverrideClip;
    static const char* GetTypeString() { return "AnimationClipOverride"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_OriginalClip, "m_OriginalClip");
        transfer.Transfer(m_OverrideClip, "m_OverrideClip");
    }
};

class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(MemoryLabel label);
    ~AnimatorOverrideController() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassAnimatorOverrideController; }

    kinemar::ControllerConstant* GetControllerConstant() const override;
    ClipSetBindings* GetClipBindings() const override;
    std::vector<PPtr<AnimationClip>> GetAnimationClips() const override;
    std::string GetTOSString(uint32_t id) const override;
    std::vector<PPtr<AnimationClip>> GetClipsForDependencies() const override;

    std::vector<PPtr<AnimationClip>> GetOriginalClips() const;
    ClipSetBindings* BuildClipSetBindings();
    void ClearClipSetBindings();

    // The controller played: none when it is missing or the chain of override controllers from
    // here comes round on itself.
    RuntimeAnimatorController* GetController() const;
    void SetController(PPtr<RuntimeAnimatorController> controller) { m_Controller = controller; }
    std::vector<AnimationClipOverride>& GetClips() { return m_Clips; }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AnimatorOverrideController)

private:
    // The clip a source clip plays as: the first entry naming it, when its override resolves.
    PPtr<AnimationClip> Replacement(const PPtr<AnimationClip>& source, bool resolvedOnly) const;
    // The controller an override controller plays; none past the end of a chain.
    static const RuntimeAnimatorController* NextInChain(const RuntimeAnimatorController* controller);
    bool ChainCloses() const;

    PPtr<RuntimeAnimatorController> m_Controller;
    std::vector<AnimationClipOverride> m_Clips;
    ClipSetBindings* m_ClipSetBindings = nullptr;
    kinemar::memory::KinemarAllocator m_Allocator;
    UserListNode m_ControllerLink;
};
