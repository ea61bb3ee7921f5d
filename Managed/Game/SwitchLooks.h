// A switch's looks: one child object per state name, of which the one named for the state shows.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace Game::SwitchLooks {

using Looks = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::GameObject>>;

// Every child of the parent under its name; nothing for a missing parent.
void Collect(const ScriptRef<OrvexEngine::Transform>& parent, const ScriptRef<Looks>& looks);
void Show(const ScriptRef<Looks>& looks, const ScriptString* state);

}  // namespace Game::SwitchLooks
