// One subscription list serves both directions: enabling adds each handler, disabling removes the
// same handlers through the same list.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

template <class D> void Toggle(bool subscribe, void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&),
                               const ScriptRef<D>& handler) {
    (subscribe ? add : remove)(handler);
}

}  // namespace Game
