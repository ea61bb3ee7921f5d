// What the attack modules do with their shots and rigs: curving shots turned and launched from a
// muzzle, and the upper-body clip states of a rig's animation. The shots themselves come from the
// enemy shot helpers.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

class ScriptString;
namespace OrvexEngine { class Animation; class AnimationState; class Transform; }

namespace Game {

// A half turn about the shot's own up axis.
void TurnAround(const ScriptRef<OrvexEngine::Transform>& shot);
// Launches the shot's enemy shell at the angle, when it has one.
void LaunchShell(const ScriptRef<OrvexEngine::Transform>& shot, float angle);
// Launches the shot's curving projectile, when it has one.
void LaunchCurving(const ScriptRef<OrvexEngine::Transform>& shot, bool side, float angle);
// The state of the clip on that layer, blending, masked by `mask` when it is given; none (logged)
// when the animation or the clip is missing.
ScriptRef<OrvexEngine::AnimationState> PrepareClipState(const ScriptRef<OrvexEngine::Animation>& animation, ScriptString* clip,
                                                        int32_t layer, const ScriptRef<OrvexEngine::Transform>& mask);
// Plays the state's clip on the animation; nothing without either.
void PlayState(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationState>& state);
// Blends the state's clip in toward the weight.
void BlendState(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationState>& state,
                float weight);

}  // namespace Game
