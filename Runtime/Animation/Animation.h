// The legacy animation component: plays, cross-fades, blends, queues and stops the clips of its
// list on its game object and the children, through one AnimationState per clip.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/OwnerList.h"
#include "Runtime/Animation/PropertyBinder.h"
#include "Runtime/Core/Objects/Behaviour.h"

class AnimationClip;
class DeferredCurveCalls;
class Renderer;

enum PlayMode : int32_t { kPlayModeSameLayer = 0, kPlayModeQueue = 1, kPlayModeAllLayers = 4 };
enum QueueMode : int32_t { kQueueAfterOthers = 0 };
enum AnimationCullingType : int32_t { kAnimateAlways = 0, kAnimateWhenVisible = 1 };

class Animation final : public Behaviour {
public:
    struct QueuedAnimation {
        int32_t playMode;
        int32_t reserved;
        float fadeLength;
        AnimationState* state;
    };
    static constexpr int kMaxActiveStates = 32;

    explicit Animation(MemoryLabel label);
    ~Animation() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassAnimation; }
    void Deactivate(int operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    bool Play(const std::string& name, int mode);
    void CrossFade(const std::string& name, float fadeLength, int mode);
    void Blend(const std::string& name, float targetWeight, float fadeLength);
    AnimationState* QueueCrossFade(const std::string& name, float fadeLength, int queueMode, int playMode);
    bool PlayDefault(int mode);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    void Sample();
    bool IsPlaying();
    bool IsPlaying(const std::string& name);
    AnimationState* GetState(const std::string& name);
    AnimationState* GetStateAtIndex(int index);
    int GetStateCount();
    void AddSyncedLayer(int layer);
    void SetWrapMode(int mode);
    int GetWrapMode() const { return m_WrapMode; }
    void SetCullingType(int type);
    int GetCullingType() const { return m_CullingType; }
    void SetAnimatePhysics(bool animatePhysics);
    bool GetAnimatePhysics() const { return m_AnimatePhysics; }
    bool GetPlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    void SetClip(PPtr<AnimationClip> clip) { m_Animation = clip; }
    PPtr<AnimationClip> GetClip() const { return m_Animation; }
    void AddClip(AnimationClip& clip, const std::string& name, int firstFrame, int lastFrame, bool addLoopFrame);
    void RemoveClip(AnimationClip& clip);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(m_Animations.size()); }
    std::vector<PPtr<AnimationClip>>& GetClips() { return m_Animations; }

    // The per-frame update at the global time (seconds).
    void UpdateAnimation(double time);
    // The blend and write of the states into the bound properties; false when the scripts that
    // the writes woke destroyed this component.
    bool SampleInternal();
    void SetVisible(bool visible);
    bool GetVisible() const { return m_Visible; }
    const std::vector<CurveTarget>& GetBoundCurves() const { return m_BoundCurves; }
    const std::vector<Transform*>& GetAnimatedTransforms() const { return m_AnimatedTransforms; }

    OwnerListNode<Animation>& GetManagerLink() { return m_ManagerLink; }
    void SyncLayer(int layer);

    static constexpr int kWholeClipFirst = -2147483647 - 1;
    static constexpr int kWholeClipLast = 2147483647;

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Animation)

private:
    // False when a script told of a clip not marked legacy destroyed the component.
    bool BuildStates();
    AnimationClip* CheckLegacyClip(AnimationClip* clip);
    void ReportNotLegacy(AnimationClip& clip);
    // The state of the name, told of when missing; null too once the component is gone.
    AnimationState* GetStateOrReport(const std::string& name);
    AnimationState* NewState(const std::string& name, AnimationClip* clip, bool isClone, int wrapMode, double time);
    int WrapModeFor(AnimationClip& clip) const;
    void DeleteState(size_t index);
    // False when the component was destroyed on the way.
    bool UpdateStates(double time);
    bool HasState(const AnimationState* state) const;
    void CrossFadeState(AnimationState& target, float fadeLength, int mode, bool clearQueue);
    void BlendState(AnimationState& state, float targetWeight, float fadeLength);
    AnimationState* QueueCrossFadeState(AnimationState& source, float fadeLength, int queueMode, int playMode);
    AnimationState* MakeQueuedClone(AnimationState& source);
    void PlayState(AnimationState& state, int mode);
    void ReportNotFound(const std::string& name);
    void ReportNotAttached(const std::string& name);
    void FreeBoundCurves();
    bool ProcessQueue();
    void GetQueueWaitTimes(int layer, float& allStates, float& layerStates);

    // Culling by visibility.
    void SetupRendererTracking();
    void ClearRendererTracking();
    void RecomputeVisible();
    static void OnRendererEvent(void* userData, Object* renderer, int eventKind);

    // Sampling.
    void CollectStateDirtyFlags();
    void ValidateBindings();
    void RebuildBindings();
    void SortStates();
    bool CollectActiveStates();
    void BlendMasked(DeferredCurveCalls& deferred);
    void BlendAll(DeferredCurveCalls& deferred);
    void ApplyAdditive();
    void NotifyTransformsChanged();

    int32_t m_WrapMode = kWrapDefault;
    bool m_PlayAutomatically = true;
    bool m_AnimatePhysics = false;
    bool m_Visible = false;
    int32_t m_CullingType = kAnimateAlways;
    std::vector<Transform*> m_AnimatedTransforms;
    uint32_t m_TransformChangeMask = 0;
    std::vector<Renderer*> m_Renderers;
    std::vector<CurveTarget> m_BoundCurves;
    std::vector<AnimationState*> m_States;
    // Counts the changes to the state list (adds, removals, sorts), and the state updates: an event
    // handler that changes the list mid-update is seen by the first, and each state is advanced
    // once an update by the second.
    uint32_t m_StateListChanges = 0;
    uint64_t m_StateUpdates = 0;
    // States removed during the update, freed when it ends.
    std::vector<AnimationState*> m_DetachedStates;
    bool m_UpdatingStates = false;
    AnimationState* m_ActiveStates[kMaxActiveStates] = {};
    int32_t m_ActiveStateCount = 0;
    uint32_t m_DirtyFlags = 0;
    OwnerListNode<Animation> m_ManagerLink{this};
    std::vector<int32_t> m_SyncedLayers;
    PPtr<AnimationClip> m_Animation;
    std::vector<PPtr<AnimationClip>> m_Animations;
    std::vector<QueuedAnimation> m_Queue;
};
