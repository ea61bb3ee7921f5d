// Events as class members. In the class:
//
//   ORVEX_EVENT(Changed, System::Action<int32_t>);          // instance event
//   ORVEX_STATIC_EVENT(Spawned, System::Action<>);          // static (class-level) event
//
// declares the backing field (a ScriptRef of the delegate type, null with no handler) and the
// three operations add_Name (combine), set_Name (replace every handler) and remove_Name, all
// public. Add and remove run under the owner's monitor, or the declaring class's for a static
// event; a handler of another delegate class raises InvalidCastException. In the registration:
//
//   c.event(ORVEX_EVENT_OF(Public, Changed)).event(ORVEX_STATIC_EVENT_OF(Public, Spawned));
//
// records the event with its field and its three methods. RaiseEvent(Changed, 3) calls the
// handlers in the order they were added, and does nothing when there is none.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <mutex>

namespace Orvex::Script {

// InvalidCastException unless the handler is null or of the event's delegate class.
void CheckHandlerClass(ScriptClass* eventClass, ScriptObject* handler);
// The monitor of a class's System.Type object, which static events lock.
std::recursive_mutex& ClassMonitor(ScriptClass* klass);

template <class D> void AddHandler(std::recursive_mutex& monitor, ScriptRef<D>& event, const ScriptRef<D>& handler) {
    CheckHandlerClass(ScriptClassOf<D>::Get(), handler.Object());
    std::lock_guard<std::recursive_mutex> lock(monitor);
    event = ScriptRef<D>::FromObject(System::Delegate::Combine(ScriptRef<System::Delegate>::FromObject(event.Object()),
                                                               ScriptRef<System::Delegate>::FromObject(handler.Object())).Object());
}
template <class D> void RemoveHandler(std::recursive_mutex& monitor, ScriptRef<D>& event, const ScriptRef<D>& handler) {
    CheckHandlerClass(ScriptClassOf<D>::Get(), handler.Object());
    std::lock_guard<std::recursive_mutex> lock(monitor);
    event = ScriptRef<D>::FromObject(System::Delegate::Remove(ScriptRef<System::Delegate>::FromObject(event.Object()),
                                                              ScriptRef<System::Delegate>::FromObject(handler.Object())).Object());
}
template <class D> void SetHandler(std::recursive_mutex& monitor, ScriptRef<D>& event, const ScriptRef<D>& handler) {
    CheckHandlerClass(ScriptClassOf<D>::Get(), handler.Object());
    std::lock_guard<std::recursive_mutex> lock(monitor);
    event = handler;
}

}  // namespace Orvex::Script

// Calls the event's handlers, if it has any. The list is taken first, so a handler that adds or
// removes handlers changes the next raise, not this one.
template <class D, class... A> void RaiseEvent(const ScriptRef<D>& event, const A&... args) {
    ScriptRef<D> handlers = event;
    if (handlers) handlers->Invoke(args...);
}

#define ORVEX_EVENT(name, ...)                                                                              \
public:                                                                                                     \
    ScriptRef<__VA_ARGS__> name;                                                                            \
    void add_##name(const ScriptRef<__VA_ARGS__>& value) { ::Orvex::Script::AddHandler(GetMonitor(), name, value); } \
    void set_##name(const ScriptRef<__VA_ARGS__>& value) { ::Orvex::Script::SetHandler(GetMonitor(), name, value); } \
    void remove_##name(const ScriptRef<__VA_ARGS__>& value) { ::Orvex::Script::RemoveHandler(GetMonitor(), name, value); }

#define ORVEX_STATIC_EVENT(name, ...)                                                                       \
public:                                                                                                     \
    static inline ScriptRef<__VA_ARGS__> name;                                                              \
    static void add_##name(const ScriptRef<__VA_ARGS__>& value) {                                           \
        ::Orvex::Script::AddHandler(::Orvex::Script::ClassMonitor(StaticClass()), name, value); }           \
    static void set_##name(const ScriptRef<__VA_ARGS__>& value) {                                           \
        ::Orvex::Script::SetHandler(::Orvex::Script::ClassMonitor(StaticClass()), name, value); }           \
    static void remove_##name(const ScriptRef<__VA_ARGS__>& value) {                                        \
        ::Orvex::Script::RemoveHandler(::Orvex::Script::ClassMonitor(StaticClass()), name, value); }
