// One subscription list serves both directions: enabling adds each handler, disabling removes the
// same handlers through the same list.
#pragma once
#include <mutex>

#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

template <class D> void Toggle(bool subscribe, void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&),
                               const ScriptRef<D>& handler) {
    (subscribe ? add : remove)(handler);
}

// The same for an event field that its class's monitor guards.
template <class D> void Toggle(bool subscribe, std::recursive_mutex& monitor, ScriptRef<D>& event, const ScriptRef<D>& handler) {
    if (subscribe) Orvex::Script::AddHandler(monitor, event, handler);
    else Orvex::Script::RemoveHandler(monitor, event, handler);
}

}  // namespace Game
