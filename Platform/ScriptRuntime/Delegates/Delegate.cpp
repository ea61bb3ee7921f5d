#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <cstring>
#include <mutex>

namespace { namespace ORVEX_FILE_ID {

ScriptRef<System::Delegate> MakeFromList(ScriptClass* k, const std::vector<ScriptRef<System::Delegate>>& entries) {
    if (entries.empty()) return nullptr;
    if (entries.size() == 1) return entries[0];
    const ScriptRef<System::Delegate>& last = entries.back();
    ScriptRef<System::Delegate> d = System::Delegate::Create(k, last->get_Target(), last->get_Method());
    d->delegates = ScriptArray::Create(System::Delegate::StaticClass(), static_cast<int32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) d->delegates->SetReference(static_cast<int32_t>(i), entries[i]);
    return d;
}

void CheckSameType(const System::Delegate& a, const System::Delegate& b) {
    if (a.GetClass() != b.GetClass()) RaiseSystemException("ArgumentException", "Incompatible Delegate Types.");
}

}}  // namespace ::ORVEX_FILE_ID

namespace System {

ScriptRef<Delegate> Delegate::Create(ScriptClass* delegateClass, const ScriptRef<ScriptObject>& target, const ScriptMethod* method) {
    if (!delegateClass || !delegateClass->IsSubclassOf(MulticastDelegate::StaticClass()))
        RaiseSystemException("ArgumentException", "Type must derive from Delegate.");
    if (!method) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: method");
    if (!method->isStatic && !target) RaiseSystemException("ArgumentException", "Delegate to an instance method cannot have null 'this'.");
    if (delegateClass->delegateParameterCount >= 0 && method->GetParamCount() != delegateClass->delegateParameterCount)
        RaiseSystemException("ArgumentException", "method arguments are incompatible");
    if (!method->isStatic) method = target->GetClass()->FindVirtualOverride(method);
    auto d = ScriptRef<Delegate>::FromObject(CreateScriptObject(delegateClass).Object());
    d->m_target = method->isStatic ? nullptr : target;
    d->m_Method = method;
    const char* signature = delegateClass->delegateSignature;
    if (signature && method->directSignature && std::strcmp(signature, method->directSignature) == 0) d->m_Direct = method->direct;
    return d;
}

std::vector<ScriptRef<Delegate>> Delegate::GetInvocationList() {
    std::vector<ScriptRef<Delegate>> entries;
    if (!delegates) {
        entries.emplace_back(this);
        return entries;
    }
    for (int32_t i = 0; i < delegates->GetLength(); ++i)
        entries.push_back(ScriptRef<Delegate>::FromObject(delegates->GetReference(i).Object()));
    return entries;
}

ScriptRef<Delegate> Delegate::Combine(const ScriptRef<Delegate>& a, const ScriptRef<Delegate>& b) {
    using namespace ORVEX_FILE_ID;
    if (!a) return b;
    if (!b) return a;
    CheckSameType(*a, *b);
    std::vector<ScriptRef<Delegate>> entries = a->GetInvocationList();
    for (ScriptRef<Delegate>& e : b->GetInvocationList()) entries.push_back(std::move(e));
    return MakeFromList(a->GetClass(), entries);
}

ScriptRef<Delegate> Delegate::Remove(const ScriptRef<Delegate>& source, const ScriptRef<Delegate>& value) {
    using namespace ORVEX_FILE_ID;
    if (!source) return nullptr;
    if (!value) return source;
    CheckSameType(*source, *value);
    std::vector<ScriptRef<Delegate>> entries = source->GetInvocationList();
    const std::vector<ScriptRef<Delegate>> removed = value->GetInvocationList();
    if (removed.size() > entries.size()) return source;
    for (size_t start = entries.size() - removed.size() + 1; start-- > 0;) {
        bool match = true;
        for (size_t i = 0; i < removed.size() && match; ++i) match = entries[start + i]->SameEntry(*removed[i]);
        if (!match) continue;
        entries.erase(entries.begin() + static_cast<ptrdiff_t>(start), entries.begin() + static_cast<ptrdiff_t>(start + removed.size()));
        return MakeFromList(source->GetClass(), entries);
    }
    return source;
}

ScriptRef<Reflection::MethodInfo> Delegate::GetMethodInfo() {
    return ScriptRef<Reflection::MethodInfo>::FromObject(Reflection::MethodBase::For(m_Method).Object());
}

ScriptRef<ScriptObject> Delegate::DynamicInvoke(void** args) {
    ScriptRef<ScriptObject> result;
    for (const ScriptRef<Delegate>& d : GetInvocationList()) {
        const size_t depth = Orvex::Script::PushFrame(d->m_Method);
        try {
            result = d->m_Method->invoker(d->m_Method, d->m_target.Object(), args);
        } catch (...) {
            Orvex::Script::PopFramesTo(depth);
            throw;
        }
        Orvex::Script::PopFramesTo(depth);
    }
    return result;
}

void AddEventHandler(ScriptObject* owner, ScriptRef<Delegate>& event, const ScriptRef<Delegate>& handler) {
    Orvex::Script::AddHandler(owner->GetMonitor(), event, handler);
}

void RemoveEventHandler(ScriptObject* owner, ScriptRef<Delegate>& event, const ScriptRef<Delegate>& handler) {
    Orvex::Script::RemoveHandler(owner->GetMonitor(), event, handler);
}

}  // namespace System

ORVEX_REGISTER(System::Delegate, kCoreLibraryImage, "System", "Delegate") {
    c.field(ORVEX_FIELD(Private, m_target)).field(ORVEX_FIELD(Private, delegates))
     .property("Method", ORVEX_METHOD(Public, GetMethodInfo).named("get_Method"), kNoAccessor);
}
ORVEX_REGISTER(System::MulticastDelegate, kCoreLibraryImage, "System", "MulticastDelegate") {}

namespace Orvex::Script {

void CheckHandlerClass(ScriptClass* eventClass, ScriptObject* handler) {
    if (handler && handler->GetClass() != eventClass && !IsAssignable(eventClass, handler)) ThrowInvalidCast(handler, eventClass);
}

std::recursive_mutex& ClassMonitor(ScriptClass* klass) { return System::Type::Of(klass)->GetMonitor(); }

}  // namespace Orvex::Script
