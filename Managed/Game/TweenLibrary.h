// The tween library's builders, reached by name: the library is part of the game's image but
// builds on this folder, so the game calls it the way scripts call each other.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <initializer_list>
#include <utility>

namespace OrvexEngine { class GameObject; }

namespace Game {

// Starts a tween on `target` through the named table-form builder, the table made of the
// key/value pairs. A missing library or builder is logged and starts nothing.
void StartTween(const char* builder, const ScriptRef<OrvexEngine::GameObject>& target,
                std::initializer_list<std::pair<const char*, ScriptRef<ScriptObject>>> pairs);

}  // namespace Game
