// The animator controller asset: one controller constant tree in its own chained allocator, the
// names behind its IDs and the clips it plays.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Animator/ControllerConstant.h"
#include "Runtime/Animator/RuntimeAnimatorController.h"

class AnimatorController final : public RuntimeAnimatorController {
public:
    explicit AnimatorController(MemoryLabel label);
    ~AnimatorController() override;

    // Relinks the clips and builds the clip bindings once, when there is a tree.
    void FinishLoad(int awakeMode) override;
    // A changed clip drops the bindings (they point into its curves); the next use rebuilds them.
    void ClearClipBindings();
    void CheckConsistency() override {}
    int GetClassID() const override { return kClassAnimatorController; }

    kinemar::ControllerConstant* GetControllerConstant() const override { return m_Controller; }
    ClipSetBindings* GetClipBindings() const override;
    std::vector<PPtr<AnimationClip>> GetAnimationClips() const override { return m_AnimationClips; }
    AnimationClip* GetAnimationClip(size_t index) const override {
        return index < m_AnimationClips.size() ? ResolveClipReference(m_AnimationClips[index]) : nullptr;
    }
    std::string GetTOSString(uint32_t id) const override;
    std::vector<PPtr<AnimationClip>> GetClipsForDependencies() const override { return GetAnimationClips(); }

    kinemar::memory::ChainedAllocator& GetAllocator() { return m_Allocator; }
    const std::map<uint32_t, std::string>& GetTOS() const { return m_TOS; }

    // For the data builder: a tree made in this controller's allocator, its size, names and clips.
    void SetControllerConstant(kinemar::ControllerConstant* controller, uint32_t size);
    void SetTOS(std::map<uint32_t, std::string> tos) { m_TOS = std::move(tos); }
    void SetAnimationClips(std::vector<PPtr<AnimationClip>> clips) { m_AnimationClips = std::move(clips); }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AnimatorController)

private:
    std::vector<PPtr<AnimationClip>> m_AnimationClips;
    kinemar::memory::ChainedAllocator m_Allocator;
    kinemar::ControllerConstant* m_Controller = nullptr;
    uint32_t m_ControllerSize = 0;
    mutable ClipSetBindings* m_ClipBindings = nullptr;
    mutable kinemar::memory::KinemarAllocator m_BindingAllocator{kMemAnimation};
    std::map<uint32_t, std::string> m_TOS;
};
