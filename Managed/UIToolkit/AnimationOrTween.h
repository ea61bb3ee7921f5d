// The directions and activation rules shared by the animation driver, the tweens and the
// controls that start them. The disable modes match the directions.
#pragma once
#include <cstdint>

namespace UIToolkit {

enum class PlayDirection : int32_t { Reverse = -1, Toggle = 0, Forward = 1 };
enum class AnimationEnableMode : int32_t { LeaveInactive = 0, ActivateFirst = 1 };
enum class AnimationDisableMode : int32_t { AfterReverse = -1, Never = 0, AfterForward = 1 };

}  // namespace UIToolkit
