#include "Managed/Plugins/CallbackManagerBase.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/BoolEventForwarder.h"
#include "Managed/Plugins/MainThreadDispatcher.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Object;

// The component of the class on the shared host, added when none is alive in the scene.
template <class T> ScriptRef<T> HostComponent(ScriptRef<T>& cached) {
    if (Object::op_Implicit(cached)) return cached;
    cached = Object::FindObjectOfType<T>();
    if (!Object::op_Implicit(cached)) cached = Plugins::CallbackManagerBase::get_SharedHost()->AddComponent<T>();
    return cached;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::GameObject;
using OrvexEngine::Object;
using System::String::Concat;

void CallbackManagerBase::Initialize(const ScriptRef<System::Type>& managerType) {
    ORVEX_FRAME();
    try {
        if (Object::op_Implicit(as_cast<CallbackManagerBase>(Object::FindObjectOfType(managerType)))) return;
        ScriptRef<GameObject> host = get_SharedHost();
        ScriptRef<GameObject> manager = New<GameObject>(managerType->get_FullName());
        manager->AddComponent(managerType);
        manager->get_transform()->set_parent(host->get_transform());
        Object::DontDestroyOnLoad(manager);
    } catch (const ScriptException&) {
        ScriptRef<ScriptString> name = managerType ? managerType->get_Name() : nullptr;
        OrvexEngine::Debug::LogWarning(Concat(Concat("Could not create the "_s, name, " callback manager; add a "_s, name),
                                              " to the scene by hand."_s));
    }
}

ScriptRef<GameObject> CallbackManagerBase::get_SharedHost() {
    if (Object::op_Implicit(s_SharedHost)) return s_SharedHost;
    s_SharedHost = GameObject::Find(ScriptString::FromUtf8(kCallbackHostName));
    if (!Object::op_Implicit(s_SharedHost)) {
        s_SharedHost = New<GameObject>(ScriptString::FromUtf8(kCallbackHostName));
        Object::DontDestroyOnLoad(s_SharedHost);
    }
    return s_SharedHost;
}

ScriptRef<MainThreadDispatcher> CallbackManagerBase::get_Dispatcher() { return ORVEX_FILE_ID::HostComponent(s_Dispatcher); }

ScriptRef<BoolEventForwarder> CallbackManagerBase::get_BoolForwarder() { return ORVEX_FILE_ID::HostComponent(s_BoolForwarder); }

void CallbackManagerBase::InvokeHandler(const ScriptRef<System::Delegate>& handler, const ScriptRef<Arguments>& args) {
    ORVEX_FRAME();
    ScriptRef<System::Reflection::MethodInfo> method = handler->GetMethodInfo();
    if (method->get_IsStatic()) {
        method->Invoke(nullptr, args);
        return;
    }
    const ScriptRef<ScriptObject>& target = handler->get_Target();
    ScriptRef<Object> engineTarget = as_cast<Object>(target);
    if (target && (!engineTarget || Object::op_Implicit(engineTarget))) {
        method->Invoke(target, args);
        return;
    }
    OrvexEngine::Debug::LogError(Concat("Skipped the event handler "_s, method->get_Name(), ": its object was destroyed."_s));
}

void CallbackManagerBase::RaiseEvent(const ScriptRef<System::Delegate>& handler) { RaiseWith(handler, Arguments::Create(0)); }

void CallbackManagerBase::RaiseEvent(const ScriptRef<System::Delegate>& handler, const ScriptRef<ScriptObject>& arg) {
    ScriptRef<Arguments> args = Arguments::Create(1);
    args->Set(0, arg);
    RaiseWith(handler, args);
}

void CallbackManagerBase::RaiseWith(const ScriptRef<System::Delegate>& handler, const ScriptRef<Arguments>& args) {
    if (!handler) return;
    for (const ScriptRef<System::Delegate>& entry : handler->GetInvocationList()) InvokeHandler(entry, args);
}

void CallbackManagerBase::Awake() {
    ORVEX_FRAME();
    get_gameObject()->set_name(System::Type::Of(GetClass())->get_FullName());
    Object::DontDestroyOnLoad(ScriptRef<Object>(this));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CallbackManagerBase, Plugins::kPluginsImage, "", "CallbackManagerBase") {
    c.field(ORVEX_FIELD(Private, s_SharedHost)).field(ORVEX_FIELD(Private, s_Dispatcher)).field(ORVEX_FIELD(Private, s_BoolForwarder))
     .method(ORVEX_STATIC_METHOD(Public, Initialize), {"managerType"})
     .property("SharedHost", ORVEX_STATIC_METHOD(Public, get_SharedHost), kNoAccessor)
     .property("Dispatcher", ORVEX_STATIC_METHOD(Public, get_Dispatcher), kNoAccessor)
     .property("BoolForwarder", ORVEX_STATIC_METHOD(Public, get_BoolForwarder), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, InvokeHandler), {"handler", "args"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RaiseEvent, void(const ScriptRef<System::Delegate>&)), {"handler"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RaiseEvent, void(const ScriptRef<System::Delegate>&, const ScriptRef<ScriptObject>&)),
             {"handler", "arg"})
     .method(ORVEX_METHOD(Protected, Awake));
}
