// The asset that holds animation over time: transform rotation, position and scale curves, float
// and object-reference curves for other properties, time-sorted events, and for animator clips
// a compiled muscle clip with its binding table. Every change reaches the controllers through
// the motion's users and the legacy states through the clip-change hook.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Animation/AnimationClipCurves.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animation/Motion.h"
#include "Runtime/Animation/OwnerList.h"
#include "Runtime/Core/Math/AABB.h"

class AnimationState;
class AnimationClip;
using ClipStateList = OwnerList<AnimationState>;
// Called after every change with the clip and its states, and with null while it is destroyed.
using DidModifyClipCallback = void (*)(AnimationClip* clip, ClipStateList& states);
void SetDidModifyClipCallback(DidModifyClipCallback callback);

class AnimationClip final : public Motion {
public:
    enum AnimationType : int32_t { kLegacy = 1, kGeneric = 2, kHumanoid = 3 };

    explicit AnimationClip(MemoryLabel label);
    ~AnimationClip() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    int GetClassID() const override { return kClassAnimationClip; }
    bool IsAnimatorMotion() const override { return m_AnimationType == kGeneric || m_AnimationType == kHumanoid; }

    // Adds, replaces or removes one curve; `curve` null removes. Errors are logged.
    void SetCurve(const std::string& path, int classID, PPtr<MonoScript> script, const std::string& property,
                  const AnimationCurve* curve);
    void ClearCurves();
    // Inserts a copy before the events of equal or later time.
    void AddEvent(const AnimationEvent& event);
    void EnsureQuaternionContinuity();

    // (start, stop) over every curve and event; (0, 1) for a clip with none.
    std::pair<float, float> GetRange();
    float GetLength();

    // Fires the events of the window (from, to], wrapped when from > to (see the source).
    void FireAnimationEvents(float from, float to, Component& owner);
    bool HasAnimationEvents() const { return !m_Events.empty(); }
    // The number of events at `time` or before it.
    size_t CountEventsUpTo(float time) const;
    // Null unless a muscle clip and its size are set.
    ClipMuscleConstant* GetMuscleClip() const { return m_MuscleClipSize != 0 ? m_MuscleClip.get() : nullptr; }
    // The propagation of a change; `dropMuscleClip` also drops the compiled clip and its bindings.
    void ClipWasModified(bool dropMuscleClip);

    float GetSampleRate() const { return m_SampleRate; }
    void SetSampleRate(float rate) { m_SampleRate = rate; }
    int GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(int mode) { m_WrapMode = mode; }
    const AABB& GetBounds() const { return m_Bounds; }
    void SetBounds(const AABB& bounds) { m_Bounds = bounds; }
    int GetAnimationType() const { return m_AnimationType; }
    void SetAnimationType(int type) { m_AnimationType = type; }
    bool GetCompressed() const { return m_Compressed; }
    void SetCompressed(bool compressed) { m_Compressed = compressed; }
    uint32_t GetMuscleClipSize() const { return m_MuscleClipSize; }
    void SetMuscleClipSize(uint32_t size) { m_MuscleClipSize = size; }
    ClipMuscleConstant* GetMuscleClipObject() const { return m_MuscleClip.get(); }
    // The compiled clip the data builder made, with its recorded size.
    void SetMuscleClip(std::unique_ptr<ClipMuscleConstant> clip, uint32_t size) {
        m_MuscleClip = std::move(clip);
        m_MuscleClipSize = size;
    }

    std::vector<QuaternionCurve>& GetRotationCurves() { return m_RotationCurves; }
    std::vector<Vector3Curve>& GetPositionCurves() { return m_PositionCurves; }
    std::vector<Vector3Curve>& GetScaleCurves() { return m_ScaleCurves; }
    std::vector<FloatCurve>& GetFloatCurves() { return m_FloatCurves; }
    std::vector<PPtrCurve>& GetPPtrCurves() { return m_PPtrCurves; }
    std::vector<AnimationEvent>& GetEvents() { return m_Events; }
    AnimationClipBindingConstant& GetBindingConstant() { return m_ClipBindingConstant; }
    ClipStateList& GetAnimationStates() { return m_AnimationStates; }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AnimationClip)

private:
    void DropMuscleClip();
    void ResetRange();
    void CallModifyHook();
    // The write of the rotation curves, compressed or not, and their read.
    template <class TransferFunction>
    void TransferRotationCurves(TransferFunction& transfer);
    template <class TransferFunction>
    void TransferMuscleClip(TransferFunction& transfer);

    ClipStateList m_AnimationStates;
    float m_SampleRate = 60.0f;
    bool m_Compressed = false;
    bool m_UseHighQualityCurve = true;
    int32_t m_WrapMode = 0;
    std::vector<QuaternionCurve> m_RotationCurves;
    std::vector<Vector3Curve> m_PositionCurves;
    std::vector<Vector3Curve> m_ScaleCurves;
    std::vector<FloatCurve> m_FloatCurves;
    std::vector<PPtrCurve> m_PPtrCurves;
    std::vector<AnimationEvent> m_Events;
    int32_t m_AnimationType = kLegacy;
    std::unique_ptr<ClipMuscleConstant> m_MuscleClip;
    uint32_t m_MuscleClipSize = 0;
    AnimationClipBindingConstant m_ClipBindingConstant;
    std::pair<float, float> m_CachedRange{0.0f, 0.0f};
    AABB m_Bounds;
};
