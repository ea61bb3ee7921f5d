// The five parts that the part views show, each a renderer on a named child of the view's object.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine {
class Renderer;
class Transform;
}  // namespace OrvexEngine

namespace Game {

using PartRenderers = ScriptArrayOf<ScriptRef<OrvexEngine::Renderer>>;
inline constexpr int32_t kPartCount = 5;

// The parts below `root` in their fixed order; null, with a logged error, when a child or its
// renderer is missing.
ScriptRef<PartRenderers> LookUpParts(const ScriptRef<OrvexEngine::Transform>& root, const char* viewName);

}  // namespace Game
