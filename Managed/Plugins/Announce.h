// Raising a gesture component's own events with a handler's fault kept to that handler.
#pragma once
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace Plugins {

// Raises an event of the source component. A handler that throws is logged here rather than
// unwinding the component's step: the component still takes the state the event announced, so it
// does not announce it again on the next frames, and the components heard after it still run.
template <class D, class... A> void Announce(OrvexEngine::Object* source, const ScriptRef<D>& event, const A&... args) {
    try {
        RaiseEvent(event, args...);
    } catch (const ScriptException& e) {
        OrvexEngine::Debug::LogException(e.GetException(), ScriptRef<OrvexEngine::Object>(source));
    }
}

}  // namespace Plugins
