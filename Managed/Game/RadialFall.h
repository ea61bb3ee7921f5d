// The fall of a shell thrown round the planet: its speed and height change by a fixed step each
// frame, not by the frame's time.
#pragma once
#include "Managed/OrvexEngine/Time.h"

namespace Game {

// One frame's step, at the game's speed: a paused game's frames leave the shell where it is in
// the air, where a whole step each frame would bring it down on the vehicle under the pause menu.
inline void StepRadialFall(float& radialSpeed, float& height, float radialAcceleration) {
    const float speed = OrvexEngine::Time::get_timeScale();
    radialSpeed += radialAcceleration * speed;
    height += radialSpeed * speed;
}

}  // namespace Game
