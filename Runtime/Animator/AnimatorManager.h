// The Animators that take part in the frame, one list per update timing, and the four animation
// hooks of the player loop that run the batch update over them.
#pragma once
#include "Runtime/Core/Platform/DynamicArray.h"

class Animator;

class AnimatorManager {
public:
    AnimatorManager() : m_Animators(kMemDynamicArray), m_FixedAnimators(kMemDynamicArray) {}
    virtual ~AnimatorManager() = default;

    virtual void FixedFirstPass();
    virtual void FixedSecondPass();
    virtual void UpdateFirstPass();
    virtual void UpdateSecondPass();

    // Only an enabled Animator on an active game object with a controller reference is added.
    void AddAnimator(Animator& animator);
    // Swap-removal from each list the Animator is in; the moved Animator keeps its index exact.
    void RemoveAnimator(Animator& animator);

    const dynamic_array<Animator*>& GetAnimators() const { return m_Animators; }
    const dynamic_array<Animator*>& GetFixedAnimators() const { return m_FixedAnimators; }

private:
    void FramePass(bool first);
    void FixedPass(bool first);

    dynamic_array<Animator*> m_Animators;
    dynamic_array<Animator*> m_FixedAnimators;
};

void CreateAnimatorManager();
// The manager's four passes into the player loop's hooks.
void InstallAnimatorPasses();
void DestroyAnimatorManager();
AnimatorManager* GetAnimatorManager();

// Advances the Animators by one step: the first pass evaluates them in jobs and applies root
// motion, the second runs the IK passes and writes the results back.
void UpdateAnimators(Animator* const* animators, size_t count, float deltaTime, bool firstPass, bool secondPass,
                     float unscaledDeltaTime);
