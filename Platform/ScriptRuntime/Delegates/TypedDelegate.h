// Typed delegates: a delegate class whose Invoke takes and returns C++ values, calling each
// entry of the multicast list in order (the last entry's result is the result). An entry bound
// to a registered method of the same signature is called through the method's typed entry;
// any other goes through its invoker with the arguments as slots.
//
//   System::Action<>, Action<T1> .. Action<T1, T2, T3, T4>      void Invoke(args...)
//   System::Func<R>, Func<T1, R> .. Func<T1, T2, T3, R>          R Invoke(args...)
//   System::Predicate<T> (bool Invoke(T)), System::Comparison<T> (int32_t Invoke(T, T))
//
// A delegate type of the game's own is a class derived from TypedDelegate and registered as any
// class (it is sealed and serializable by itself):
//   class Hit final : public System::TypedDelegate<void, ScriptRef<Target>> { ORVEX_SCRIPT_CLASS(Hit); };
//
// BindDelegate<D>(closure, "Invoke") binds a registered method of an object (a closure: a small
// script class whose declared fields are the captured variables); BindStaticDelegate<D, C>("Name")
// a static one.
#pragma once
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace System {

template <class R, class... A> class TypedDelegate : public MulticastDelegate {
public:
    // Gives every class derived from this one its signature when its record is set up.
    static void OrvexSetUpDelegate(ScriptClass& k) {
        k.delegateParameterCount = sizeof...(A);
        k.delegateSignature = Orvex::Script::DirectSignatureName<R, A...>();
    }

    R Invoke(const A&... args) {
        // Combined lists never change: a handler that changes the delegate's holder leaves
        // this walk as it was.
        ScriptArray* list = delegates.Get();
        if (!list) return Call(*this, args...);
        const int32_t last = list->GetLength() - 1;
        for (int32_t i = 0; i < last; ++i) Call(EntryAt(list, i), args...);
        return Call(EntryAt(list, last), args...);
    }

private:
    static Delegate& EntryAt(ScriptArray* list, int32_t i) {
        return *static_cast<Delegate*>(*reinterpret_cast<ScriptObject**>(list->Data() + uint64_t(i) * sizeof(void*)));
    }
    template <class T> static void* Slot(const T& value) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) return value.Object();
        else return const_cast<void*>(static_cast<const void*>(&value));
    }
    static R Call(Delegate& d, const A&... args) {
        const Orvex::Script::InvokedFrame frame(d.m_Method);
        if (d.m_Direct) return reinterpret_cast<R (*)(ScriptObject*, const A&...)>(d.m_Direct)(d.m_target.Object(), args...);
        void* slots[sizeof...(A) + 1] = {Slot(args)...};
        ScriptRef<ScriptObject> result = d.m_Method->invoker(d.m_Method, d.m_target.Object(), slots);
        if constexpr (std::is_void_v<R>) return;
        else if constexpr (Orvex::Script::IsScriptRef<R>::value) return R::FromObject(result.Object());
        else return Unbox<R>(result);
    }
};

#define ORVEX_DELEGATE_FAMILY_CLASS(Name) \
public:                                  \
    static ScriptClass* StaticClass() { return Orvex::Script::ScriptClassOf<Name>::Get(); }

template <class... A> class Action final : public TypedDelegate<void, A...> { ORVEX_DELEGATE_FAMILY_CLASS(Action) };
template <class... T> class Func;
template <class R> class Func<R> final : public TypedDelegate<R> { ORVEX_DELEGATE_FAMILY_CLASS(Func) };
template <class T1, class R> class Func<T1, R> final : public TypedDelegate<R, T1> { ORVEX_DELEGATE_FAMILY_CLASS(Func) };
template <class T1, class T2, class R> class Func<T1, T2, R> final : public TypedDelegate<R, T1, T2> { ORVEX_DELEGATE_FAMILY_CLASS(Func) };
template <class T1, class T2, class T3, class R> class Func<T1, T2, T3, R> final : public TypedDelegate<R, T1, T2, T3> { ORVEX_DELEGATE_FAMILY_CLASS(Func) };
template <class T> class Predicate final : public TypedDelegate<bool, T> { ORVEX_DELEGATE_FAMILY_CLASS(Predicate) };
template <class T> class Comparison final : public TypedDelegate<int32_t, T, T> { ORVEX_DELEGATE_FAMILY_CLASS(Comparison) };

// A typed delegate as a C++ callable for the class library's algorithms; the caller holds it.
template <class D> auto CallableOf(D* d) {
    return [d](const auto&... args) { return d->Invoke(args...); };
}
#undef ORVEX_DELEGATE_FAMILY_CLASS

}  // namespace System

namespace Orvex::Script {

// The class record of one delegate of a family ("Action", "Func`2"): the family's definition
// itself for a non-generic member, else its closed class, made on first use.
ScriptClass* GetDelegateFamilyClass(const char* family, const std::vector<ScriptClass*>& arguments, void (*setUp)(ScriptClass&));
template <class D> void SetUpFamilyMember(ScriptClass& k) {
    ClassSlot<D>::value = &k;
    SetUpClass<D>(k);
    DescribeClass<D>(k, [](ClassBuilder<D>&) {});
}
template <class D> ScriptClass* FamilyClass(const char* family, std::vector<ScriptClass*> arguments) {
    static ScriptClass* const k = GetDelegateFamilyClass(family, arguments, &SetUpFamilyMember<D>);
    return k;
}

template <class... A> struct ScriptClassOf<System::Action<A...>> {
    static ScriptClass* Get() { return FamilyClass<System::Action<A...>>("Action", {ClassOfType<A>()...}); }
};
template <class R> struct ScriptClassOf<System::Func<R>> {
    static ScriptClass* Get() { return FamilyClass<System::Func<R>>("Func", {ClassOfType<R>()}); }
};
template <class T1, class R> struct ScriptClassOf<System::Func<T1, R>> {
    static ScriptClass* Get() {
        return FamilyClass<System::Func<T1, R>>("Func", {ClassOfType<T1>(), ClassOfType<R>()});
    }
};
template <class T1, class T2, class R> struct ScriptClassOf<System::Func<T1, T2, R>> {
    static ScriptClass* Get() {
        return FamilyClass<System::Func<T1, T2, R>>(
            "Func", {ClassOfType<T1>(), ClassOfType<T2>(), ClassOfType<R>()});
    }
};
template <class T1, class T2, class T3, class R> struct ScriptClassOf<System::Func<T1, T2, T3, R>> {
    static ScriptClass* Get() {
        return FamilyClass<System::Func<T1, T2, T3, R>>(
            "Func", {ClassOfType<T1>(), ClassOfType<T2>(), ClassOfType<T3>(), ClassOfType<R>()});
    }
};
template <class T> struct ScriptClassOf<System::Predicate<T>> {
    static ScriptClass* Get() { return FamilyClass<System::Predicate<T>>("Predicate", {ClassOfType<T>()}); }
};
template <class T> struct ScriptClassOf<System::Comparison<T>> {
    static ScriptClass* Get() {
        return FamilyClass<System::Comparison<T>>("Comparison", {ClassOfType<T>()});
    }
};

const ScriptMethod* FindDelegateTarget(ScriptClass* klass, const char* methodName, int32_t paramCount);

}  // namespace Orvex::Script

template <class D, class C> ScriptRef<D> BindDelegate(const ScriptRef<C>& target, const char* methodName) {
    ScriptClass* k = Orvex::Script::ScriptClassOf<D>::Get();
    ScriptClass* owner = target ? target.Object()->GetClass() : nullptr;
    const ScriptMethod* method = Orvex::Script::FindDelegateTarget(owner, methodName, k ? k->delegateParameterCount : -1);
    return ScriptRef<D>::FromObject(System::Delegate::Create(k, ScriptRef<ScriptObject>::FromObject(target.Object()), method).Object());
}
// The same for a managed method's own `this`, which stays valid while the method runs.
template <class D, class C> ScriptRef<D> BindDelegate(C* target, const char* methodName) {
    return BindDelegate<D>(ScriptRef<C>(target), methodName);
}
template <class D, class C> ScriptRef<D> BindStaticDelegate(const char* methodName) {
    ScriptClass* k = Orvex::Script::ScriptClassOf<D>::Get();
    const ScriptMethod* method = Orvex::Script::FindDelegateTarget(Orvex::Script::ScriptClassOf<C>::Get(), methodName, k ? k->delegateParameterCount : -1);
    return ScriptRef<D>::FromObject(System::Delegate::Create(k, nullptr, method).Object());
}
