// The managed handle of a native float curve: keys sorted by time, evaluated as cubic segments,
// with a wrap mode before the first key and one after the last. The handle owns its native curve
// and frees it when it is finalized.
#pragma once
#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/WrapMode.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class AnimationCurve final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationCurve);
public:
    void* m_Ptr;

    void ctor(const ScriptRef<ScriptArrayOf<Keyframe>>& keys);
    void ctor();
    void Finalize() override;
    float Evaluate(float time);
    ScriptRef<ScriptArrayOf<Keyframe>> get_keys();
    void set_keys(const ScriptRef<ScriptArrayOf<Keyframe>>& value);
    // The index of the new key, or -1 when a key of that time exists.
    int32_t AddKey(float time, float value);
    int32_t AddKey(Keyframe key);
    int32_t MoveKey(int32_t index, Keyframe key);
    void RemoveKey(int32_t index);
    Keyframe get_Item(int32_t index);
    int32_t get_length();
    void SmoothTangents(int32_t index, float weight);
    static ScriptRef<AnimationCurve> StraightLine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static ScriptRef<AnimationCurve> SmoothStep(float timeStart, float valueStart, float timeEnd, float valueEnd);
    WrapMode get_preWrapMode();
    void set_preWrapMode(WrapMode value);
    WrapMode get_postWrapMode();
    void set_postWrapMode(WrapMode value);

private:
    void Cleanup();
    int32_t AddKey_Internal(Keyframe key);
    static int32_t INTERNAL_CALL_AddKey_Internal(const ScriptRef<AnimationCurve>& self, Keyframe& key);
    static int32_t INTERNAL_CALL_MoveKey(const ScriptRef<AnimationCurve>& self, int32_t index, Keyframe& key);
    void SetKeys(const ScriptRef<ScriptArrayOf<Keyframe>>& keys);
    Keyframe GetKey_Internal(int32_t index);
    ScriptRef<ScriptArrayOf<Keyframe>> GetKeys();
    void Init(const ScriptRef<ScriptArrayOf<Keyframe>>& keys);
};

}  // namespace OrvexEngine
