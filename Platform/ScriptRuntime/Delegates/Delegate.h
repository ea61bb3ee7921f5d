// Delegates keep (target, method); combined ones carry their invocation list. Every delegate
// type is a class derived from System.MulticastDelegate; combining or removing across types
// raises ArgumentException.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <vector>

class ScriptMethod;

namespace System::Reflection { class MethodInfo; }

namespace System {
template <class R, class... A> class TypedDelegate;

class Delegate : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Delegate);
public:
    // A delegate of `delegateClass` bound to `method` on `target` (null for a static method); a
    // virtual method binds to the target's override. A typed delegate class takes only methods
    // with its parameter count (ArgumentException).
    static ScriptRef<Delegate> Create(ScriptClass* delegateClass, const ScriptRef<ScriptObject>& target, const ScriptMethod* method);
    static ScriptRef<Delegate> Combine(const ScriptRef<Delegate>& a, const ScriptRef<Delegate>& b);
    // Takes the last occurrence of `value`'s invocation list out of `source`'s; null when empty.
    static ScriptRef<Delegate> Remove(const ScriptRef<Delegate>& source, const ScriptRef<Delegate>& value);

    const ScriptRef<ScriptObject>& get_Target() const { return m_target; }
    const ScriptMethod* get_Method() const { return m_Method; }
    // The managed Method property: the bound method as reflection sees it, so that it can be
    // invoked with boxed arguments (the last entry's, for a combined delegate).
    ScriptRef<Reflection::MethodInfo> GetMethodInfo();
    // Calls every entry in order with the same arguments; answers the last result. Exceptions
    // pass to the caller, as a managed call's do.
    ScriptRef<ScriptObject> DynamicInvoke(void** args);
    std::vector<ScriptRef<Delegate>> GetInvocationList();

    ScriptRef<ScriptObject> m_target;
    ScriptRef<ScriptArray> delegates;   // null for a single entry
private:
    template <class R, class... A> friend class TypedDelegate;
    bool SameEntry(const Delegate& other) const { return m_Method == other.m_Method && m_target == other.m_target; }
    const ScriptMethod* m_Method;
    void (*m_Direct)();   // the method's typed entry when its signature is the delegate class's
};

class MulticastDelegate : public Delegate {
    ORVEX_SCRIPT_CLASS(MulticastDelegate);
};

// Event accessors over an untyped delegate field: add and remove under the owner's monitor.
// Typed events are declared with ORVEX_EVENT (Delegates/Event.h).
void AddEventHandler(ScriptObject* owner, ScriptRef<Delegate>& event, const ScriptRef<Delegate>& handler);
void RemoveEventHandler(ScriptObject* owner, ScriptRef<Delegate>& event, const ScriptRef<Delegate>& handler);

}  // namespace System
