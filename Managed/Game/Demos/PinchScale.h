// The scale a pinch gives the pinch-and-twist samples' target: every pixel the fingers move apart
// or together adds or takes the factor on each axis, and a pinch in stops at a tenth of the unit
// size, where it would otherwise shrink the target through zero and grow it again inside out.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Transform; }

namespace Game {

void ApplyPinch(const ScriptRef<OrvexEngine::Transform>& target, float delta, float factor);

}  // namespace Game
