// The moments at which an assertion runs its probe: a timer, the start, frame counts, and one bit
// for each of 22 further engine messages. A verdict trigger's kinds 4 to 25 name the same
// messages in the same order.
#pragma once
#include <cstdint>

namespace TestTools {

enum class CheckMoment : int32_t { Timer = 1, Start = 2, Update = 4 };

inline constexpr int kFurtherMessageCount = 22;
// Message k answers moment bit 8 << k and verdict kind 4 + k.
inline constexpr const char* kFurtherMessages[kFurtherMessageCount] = {
    "LateUpdate", "FixedUpdate", "OnEnable", "OnDisable", "OnDestroy", "OnBecameVisible", "OnBecameInvisible",
    "OnApplicationQuit", "OnMouseDown", "OnMouseUp", "OnMouseEnter", "OnMouseExit", "OnMouseOver", "OnMouseDrag",
    "OnMouseUpAsButton", "OnPreCull", "OnPreRender", "OnPostRender", "OnWillRenderObject", "OnRenderObject",
    "OnTransformParentChanged", "OnTransformChildrenChanged",
};
inline constexpr int32_t FurtherMessageMoment(int k) { return int32_t(8) << k; }

}  // namespace TestTools
