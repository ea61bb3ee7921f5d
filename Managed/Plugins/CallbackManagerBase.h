// The base of every service manager behaviour that native plugins answer by class name: one
// instance per manager class, named after the class and kept across scene loads under one
// shared host object, and event raising that skips subscribers whose object is gone.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System { class Delegate; }
namespace OrvexEngine { class GameObject; }

namespace Plugins {

class BoolEventForwarder;
class MainThreadDispatcher;

class CallbackManagerBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CallbackManagerBase);
public:
    using Arguments = ScriptArrayOf<ScriptRef<ScriptObject>>;

    // Called from each manager's static constructor with its own type; never raises.
    static void Initialize(const ScriptRef<System::Type>& managerType);
    static ScriptRef<OrvexEngine::GameObject> get_SharedHost();
    static ScriptRef<MainThreadDispatcher> get_Dispatcher();
    static ScriptRef<BoolEventForwarder> get_BoolForwarder();

    // Calls the handler's method by reflection; a handler whose target is gone is logged and skipped.
    static void InvokeHandler(const ScriptRef<System::Delegate>& handler, const ScriptRef<Arguments>& args);
    static void RaiseEvent(const ScriptRef<System::Delegate>& handler);
    static void RaiseEvent(const ScriptRef<System::Delegate>& handler, const ScriptRef<ScriptObject>& arg);

    void Awake();

    static inline ScriptRef<OrvexEngine::GameObject> s_SharedHost;
    static inline ScriptRef<MainThreadDispatcher> s_Dispatcher;
    static inline ScriptRef<BoolEventForwarder> s_BoolForwarder;

private:
    static void RaiseWith(const ScriptRef<System::Delegate>& handler, const ScriptRef<Arguments>& args);
};

// A static event of a manager class, as ORVEX_STATIC_EVENT, whose accessors first run the class's
// static constructor `EnsureManager()` (which creates the manager), as a first use does.
#define ORVEX_MANAGER_EVENT(name, ...)                                                                     \
public:                                                                                                    \
    static inline ScriptRef<__VA_ARGS__> name;                                                             \
    static void add_##name(const ScriptRef<__VA_ARGS__>& value) {                                          \
        EnsureManager();                                                                                   \
        ::Orvex::Script::AddHandler(::Orvex::Script::ClassMonitor(StaticClass()), name, value); }          \
    static void set_##name(const ScriptRef<__VA_ARGS__>& value) {                                          \
        EnsureManager();                                                                                   \
        ::Orvex::Script::SetHandler(::Orvex::Script::ClassMonitor(StaticClass()), name, value); }          \
    static void remove_##name(const ScriptRef<__VA_ARGS__>& value) {                                       \
        EnsureManager();                                                                                   \
        ::Orvex::Script::RemoveHandler(::Orvex::Script::ClassMonitor(StaticClass()), name, value); }

// A string event of a manager and the receiver of the message of its name without "Event": the
// receiver raises the event directly, or, in the reflective form, through RaiseEvent, which skips
// subscribers whose object is gone. ORVEX_STRING_EVENT_OF registers both.
#define ORVEX_STRING_EVENT(name)                                                                           \
    ORVEX_MANAGER_EVENT(name##Event, System::Action<ScriptRef<ScriptString>>);                             \
    void name(const ScriptRef<ScriptString>& text) { ::RaiseEvent(name##Event, text); }
#define ORVEX_REFLECTIVE_STRING_EVENT(name)                                                                \
    ORVEX_MANAGER_EVENT(name##Event, System::Action<ScriptRef<ScriptString>>);                             \
    void name(const ScriptRef<ScriptString>& text) { RaiseEvent(name##Event, text); }
#define ORVEX_STRING_EVENT_OF(name) event(ORVEX_STATIC_EVENT_OF(Public, name##Event)).method(ORVEX_METHOD(Public, name), {"text"})

// The host object's name, fixed so that native code and a later scene find the same one.
inline constexpr const char* kCallbackHostName = "PluginHub";

}  // namespace Plugins
