// A fixed name of the game as a managed string, interned on first use.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

template <const char* Text> ScriptString* Name() {
    static ScriptString* const interned = ScriptString::Intern(Text);
    return interned;
}

}  // namespace Game
