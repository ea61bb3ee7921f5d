// How keyframe curves go through the transfers: "m_Curve" (the keys as time, value, in slope,
// out slope), "m_PreInfinity" and "m_PostInfinity" as stored wrap codes.
#pragma once
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

template <class T>
struct SerializeTraits<KeyframeTpl<T>> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = sizeof(KeyframeTpl<T>);
    static const char* GetTypeString() { return "Keyframe"; }
    template <class TransferFunction>
    static void Transfer(KeyframeTpl<T>& key, TransferFunction& transfer) {
        // Vector and quaternion members carry the flag that their node is a maths type.
        constexpr uint32_t kValueFlags = std::is_same_v<T, float> ? 0u : 0x200000u;
        transfer.Transfer(key.time, "time");
        transfer.Transfer(key.value, "value", kValueFlags);
        transfer.Transfer(key.inSlope, "inSlope", kValueFlags);
        transfer.Transfer(key.outSlope, "outSlope", kValueFlags);
    }
};

// Stored wrap code to the scripting wrap mode the curve's setters take; unknown codes clamp.
inline int WrapModeOfStoredCode(int32_t code) {
    switch (code) {
        case AnimationCurve::kPingPong: return 4;
        case AnimationCurve::kRepeat: return 2;
        default: return 8;
    }
}

template <class T>
struct SerializeTraits<AnimationCurveTpl<T>> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 12;
    static const char* GetTypeString() { return "AnimationCurve"; }
    template <class TransferFunction>
    static void Transfer(AnimationCurveTpl<T>& curve, TransferFunction& transfer) {
        transfer.SetVersion(2);
        int32_t pre = curve.GetPreInfinityCode();
        int32_t post = curve.GetPostInfinityCode();
        transfer.Transfer(curve.GetKeys(), "m_Curve", 1);
        transfer.Transfer(pre, "m_PreInfinity", 1);
        transfer.Transfer(post, "m_PostInfinity", 1);
        if (transfer.IsReading()) {
            curve.SetPreInfinity(WrapModeOfStoredCode(pre));
            curve.SetPostInfinity(WrapModeOfStoredCode(post));
            curve.DropKeysReadWithoutTime();
        }
    }
};
