// The tween library's default argument values, set once by the static constructor in their order.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/Tween/TweenKit.h"

namespace Tween {

class TweenKit::Defaults final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Defaults);
public:
    static constexpr int32_t kInitialEaseCurve = 16;

    static inline float duration;
    static inline float startDelay;
    static inline int32_t colorSlot;
    static inline int32_t loopMode;
    static inline int32_t easeCurve;
    static inline float faceSpeed;
    static inline bool useLocal;
    static inline int32_t coordSpace;
    static inline bool faceAlongPath;
    static inline OrvexEngine::Color tint;
    static inline float followFraction;
    static inline float followTime;
    static inline int32_t fadeDepth;
    static inline float lookAheadFraction;
    static inline bool useRealTime;
    static inline OrvexEngine::Vector3 upAxis;

    // The static constructor, run once before the first read.
    static void EnsureStaticFields();
};

}  // namespace Tween
