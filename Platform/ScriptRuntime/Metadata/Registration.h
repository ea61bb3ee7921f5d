// The registration DSL. Classes are declared beside their C++ definition; the declarations
// run at domain creation (static initialisation only links a node).
//
//   ORVEX_REGISTER(Game::Turret, "Game", "", "Turret") {
//       c.field(ORVEX_FIELD(Public, fireInterval)).method(ORVEX_METHOD(Private, Awake));
//   }
//
// Members, on the builder `c` (each returns the builder):
//   .field(ORVEX_FIELD(Public, name))                 instance or static field (offset from a prototype)
//   .nonSerialized(ORVEX_FIELD(Public, name))
//   .ctor(ORVEX_METHOD(Public, ctor), {"a"})          the field initialisers, run by New<T>(args...)
//   .method(ORVEX_METHOD(Private, Awake))             a qualified, non-virtual call of the member
//   .method(ORVEX_STATIC_METHOD(Public, Create), {"x"})
//   .method(ORVEX_OVERLOAD(Public, Next, int32_t(int32_t)))   one overload, by its signature
//   .method(ORVEX_METHOD(Public, Current).named("get_Current"))  a managed name of its own
//   .method(ORVEX_GENERIC_METHOD(Public, GetComponent, Transform))  one instantiation, flagged generic
//   .property("doubled", ORVEX_METHOD(Public, get_doubled), kNoAccessor)
//   .event(ORVEX_EVENT_OF(Public, Changed))            see Delegates/Event.h (ORVEX_EVENT in the class)
//   .event(ORVEX_STATIC_EVENT_OF(Public, Spawned))
//   .constant("Idle", 0)                              enums
//   .implements<System::IDisposable>()                interfaces (C++ bases outside the object tree)
//   .nestedIn<Outer>()                                a nested class, enum or delegate type (register
//                                                     it with an empty namespace): "Outer/Inner"
//   .attribute<A>(args...), .fieldAttribute<A>(...), .methodAttribute<A>(...)
//   .attributes(kTypePublic | ...)                    replaces the class-flags word
//
// Overrides of the root object's slots (ToString, GetHashCode, Finalize, Equals) are C++
// overrides registered with ORVEX_METHOD under the same name. The class-flags word is set from
// the declaration: sealed for `final` classes, value types, enums and delegates; serializable
// for enums and delegates; interface and abstract for interfaces; nested public when nested.
//
// Generic classes: ORVEX_GENERIC_CLASS(Pool) in the class template (ORVEX_GENERIC_INTERFACE for
// an interface), and in its header, after it (the description is a template over `Self`):
//   ORVEX_REGISTER_GENERIC(Game::Pool, "Game", "Game", "Pool`1") { c.field(ORVEX_FIELD(Public, items)); }
// Each closed class (Pool<int32_t>) is made, described and added to the image on first use;
// in a body that names the type argument, use Self's own aliases or decltype of a member and
// `c.template implements<...>()`. A class derived from a closed generic (List<T>, Dictionary<K, V>,
// Stack<T> or one of the game's) is registered with ORVEX_REGISTER as any class.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ClassBuilderBase.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <concepts>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

class ScriptString;
template <class E> class ScriptArrayOf;
namespace Orvex::Script { struct EnumeratorHandleBase; }

// The value inside a box (InvalidCastException when the box is of another class; an enum and its
// underlying integer unbox as each other).
void* UnboxAddress(ScriptObject* box, const ScriptClass* expected);

namespace Orvex::Script {

struct RegistrationNode {
    RegistrationNode(const char* image, const char* nameSpace, const char* name,
                     ScriptClass* (*create)(RegistrationNode&), void (*describe)(ScriptClass&));
    const char* image;
    const char* nameSpace;
    const char* name;
    ScriptClass* (*create)(RegistrationNode&);
    void (*describe)(ScriptClass&);
    RegistrationNode* next;
};

ScriptClass& CreateRegisteredClass(const RegistrationNode& node);
// Describes a class (and its parent first) when that has not happened yet.
void EnsureDescribed(ScriptClass* klass);
// Computes the counted slots of a described class from its parent and its own fields.
void FinishClassLayout(ScriptClass& klass);
ScriptClass* GetPrimitiveClass(ScriptKind kind);
// The class of a generic definition for these arguments, made on first use with the
// definition's fields and the C++ instantiation's size and constructor.
ScriptClass* GetGenericInstance(ScriptClass* definition, const std::vector<ScriptClass*>& arguments,
                                size_t instanceSize, void* (*construct)(void*));
// The same, where `setUp` describes the class once it is made (the generic registration form).
ScriptClass* GetGenericInstance(ScriptClass* definition, const std::vector<ScriptClass*>& arguments,
                                void (*setUp)(ScriptClass& made));
ScriptRef<ScriptObject> BoxValue(ScriptClass* klass, const void* value);
// Adds an interface to a class made outside the registration (a library generic's closed class).
void AddInterface(ScriptClass& klass, ScriptClass* interfaceClass);

// Runs a class's own `ctor` (its field initialisers) with these arguments.
template <class T> struct Constructor {
    template <class... A> static void Run(T* object, A&&... args) {
        if constexpr (requires { object->T::ctor(static_cast<A&&>(args)...); }) object->T::ctor(static_cast<A&&>(args)...);
        else static_assert(sizeof...(A) == 0, "no ctor of this class takes these arguments");
    }
};

// The class of a C++ type; generic classes of the class library specialise it.
template <class T> ScriptClass* GenericInstanceClass();
// A closed class of a template declared with ORVEX_GENERIC_CLASS (not a class derived from one).
template <class T> concept GenericScriptClass = requires { typename T::OrvexGenericSelf; } && std::is_same_v<typename T::OrvexGenericSelf, T>;
template <class T> struct ScriptClassOf {
    static ScriptClass* Get() {
        if constexpr (GenericScriptClass<T>) return GenericInstanceClass<T>();
        else return ClassSlot<T>::value;
    }
};

template <class T> struct IsScriptRef : std::false_type {};
template <class U> struct IsScriptRef<ScriptRef<U>> : std::true_type { using Element = U; };
template <class T> struct IsGenericClass : std::bool_constant<GenericScriptClass<T>> {};
template <class T> struct IsTypedArray : std::false_type {};
template <class E> struct IsTypedArray<ScriptArrayOf<E>> : std::true_type {};

template <class T> constexpr ScriptKind KindOf() {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<D>) return ScriptKind::Void;
    else if constexpr (std::is_same_v<D, bool>) return ScriptKind::Boolean;
    else if constexpr (std::is_same_v<D, char16_t>) return ScriptKind::Char;
    else if constexpr (std::is_same_v<D, int8_t>) return ScriptKind::I1;
    else if constexpr (std::is_same_v<D, uint8_t>) return ScriptKind::U1;
    else if constexpr (std::is_same_v<D, int16_t>) return ScriptKind::I2;
    else if constexpr (std::is_same_v<D, uint16_t>) return ScriptKind::U2;
    else if constexpr (std::is_same_v<D, int32_t>) return ScriptKind::I4;
    else if constexpr (std::is_same_v<D, uint32_t>) return ScriptKind::U4;
    else if constexpr (std::is_same_v<D, int64_t>) return ScriptKind::I8;
    else if constexpr (std::is_same_v<D, uint64_t>) return ScriptKind::U8;
    else if constexpr (std::is_same_v<D, float>) return ScriptKind::R4;
    else if constexpr (std::is_same_v<D, double>) return ScriptKind::R8;
    else if constexpr (std::is_pointer_v<D>) return ScriptKind::IntPtr;
    else if constexpr (IsScriptRef<D>::value) {
        using E = typename IsScriptRef<D>::Element;
        if constexpr (std::is_same_v<E, ScriptString>) return ScriptKind::String;
        else if constexpr (std::is_same_v<E, ScriptObject>) return ScriptKind::Object;
        else if constexpr (std::is_same_v<E, ScriptArray> || IsTypedArray<E>::value) return ScriptKind::Array;
        else if constexpr (IsGenericClass<E>::value) return ScriptKind::GenericInstance;
        else return ScriptKind::Class;
    } else if constexpr (std::is_base_of_v<EnumeratorHandleBase, D>) {
        return ScriptKind::Enumerator;
    } else {
        static_assert(std::is_class_v<D> || std::is_enum_v<D>, "this C++ type has no managed counterpart");
        return ScriptKind::ValueType;
    }
}

template <class T> ScriptClass* ClassOfType() {
    using D = std::remove_cvref_t<T>;
    constexpr ScriptKind kind = KindOf<D>();
    if constexpr (IsScriptRef<D>::value) {
        using E = typename IsScriptRef<D>::Element;
        if constexpr (kind == ScriptKind::Class || kind == ScriptKind::GenericInstance || IsTypedArray<E>::value)
            return ScriptClassOf<E>::Get();
        else return GetPrimitiveClass(kind);
    } else if constexpr (kind == ScriptKind::ValueType) return ScriptClassOf<D>::Get();
    else return GetPrimitiveClass(kind);
}

// A value boxed in its own class.
template <class T> ScriptRef<ScriptObject> Box(const T& value) { return BoxValue(ClassOfType<T>(), &value); }

// A typed array's class is the array class of its element's class.
template <class E> struct ScriptClassOf<ScriptArrayOf<E>> {
    static ScriptClass* Get() {
        ScriptClass* element = ClassOfType<E>();
        return element ? ScriptArray::ClassOf(element) : nullptr;
    }
};

// A by-ref parameter: a non-const lvalue reference.
template <class A> constexpr bool kIsByRefParam = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

// Argument slots: references arrive as objects, by-ref slots as pointers to the caller's
// storage (a ScriptRef for references). The reference reinterpretation is sound because a
// ScriptRef is exactly one object pointer, and it leaves the counts untouched.
template <class A> decltype(auto) ArgumentFromSlot(void*& slot) {
    using D = std::remove_cvref_t<A>;
    if constexpr (kIsByRefParam<A>) return *static_cast<D*>(slot);
    else if constexpr (IsScriptRef<D>::value) return *reinterpret_cast<const D*>(&slot);
    else return *static_cast<const D*>(slot);
}

// A coroutine started through its method record remembers the method for its frames.
template <class R, class Call> ScriptRef<ScriptObject> CallAndBox(const ScriptMethod* method, Call&& call) {
    if constexpr (std::is_void_v<R>) { call(); return nullptr; }
    else if constexpr (std::is_base_of_v<EnumeratorHandleBase, R>) {
        R handle = call();
        handle->body.SetMethod(method);
        return ScriptRef<ScriptObject>::FromObject(handle.TakeObject().Object());
    }
    else if constexpr (IsScriptRef<R>::value) return ScriptRef<ScriptObject>::FromObject(call().Object());
    else { const R value = call(); return BoxValue(ClassOfType<R>(), &value); }
}

// Resolvers are taken of the plain type: ClassOfType<const X&> would be the same function again.
template <class... A> inline constexpr ParamShape kParamShapes[] = {
    {KindOf<A>(), &ClassOfType<std::remove_cvref_t<A>>, kIsByRefParam<A>}...};

template <class... G> inline constexpr ScriptClassResolver kGenericArguments[] = {&ClassOfType<G>...};
template <class... G> MethodDecl WithGenericArguments(MethodDecl d) {
    d.genericArguments = kGenericArguments<G...>;
    d.genericArgumentCount = sizeof...(G);
    return d;
}

// The `this` of a method: a value type's instance method runs on the value inside its box
// (a static one gets no box).
template <class Self> Self* SelfOf(ScriptObject* self) {
    if constexpr (std::is_polymorphic_v<Self> || std::is_base_of_v<ScriptObjectView, Self>) return DowncastObject<Self>(self);
    else return self ? static_cast<Self*>(UnboxAddress(self, ClassOfType<Self>())) : nullptr;
}

template <class Self, class Lambda, class R, class... A, size_t... I>
ScriptRef<ScriptObject> InvokeThunk(const ScriptMethod* method, ScriptObject* self, void** args, std::index_sequence<I...>) {
    return CallAndBox<R>(method, [&]() -> decltype(auto) {
        return Lambda{}(SelfOf<Self>(self), ArgumentFromSlot<A>(args[I])...);
    });
}

template <class Self, class Lambda, class R, class... A>
ScriptRef<ScriptObject> Invoker(const ScriptMethod* method, ScriptObject* self, void** args) {
    (void)args;
    return InvokeThunk<Self, Lambda, R, A...>(method, self, args, std::index_sequence_for<A...>{});
}

// The typed entry: arguments as the typed delegate holds them, the result unboxed.
template <class Self, class Lambda, class R, class... A> R DirectThunk(ScriptObject* self, const A&... args) {
    return Lambda{}(SelfOf<Self>(self), args...);
}
template <class R, class... A> const char* DirectSignatureName() { return typeid(R (*)(const A&...)).name(); }

// The boxed entry of a method that has a typed one: the arguments taken from their slots and
// passed to the record's typed entry. One per signature, shared by every method of it.
template <class R, class... A, size_t... I>
ScriptRef<ScriptObject> DirectInvokeThunk(const ScriptMethod* method, ScriptObject* self, void** args, std::index_sequence<I...>) {
    const auto direct = reinterpret_cast<R (*)(ScriptObject*, const A&...)>(method->direct);
    return CallAndBox<R>(method, [&]() -> decltype(auto) { return direct(self, ArgumentFromSlot<const A&>(args[I])...); });
}
template <class R, class... A> ScriptRef<ScriptObject> DirectInvoker(const ScriptMethod* method, ScriptObject* self, void** args) {
    (void)args;
    return DirectInvokeThunk<R, A...>(method, self, args, std::index_sequence_for<A...>{});
}

template <class Self, class Lambda, class R, class... A>
MethodDecl MakeMethodDecl(uint32_t access, const char* name, bool isStatic, bool isVirtual) {
    MethodDecl d;
    d.name = name;
    d.access = access;
    d.isStatic = isStatic;
    d.isVirtual = isVirtual;
    if constexpr (sizeof...(A) > 0) d.params = kParamShapes<A...>;
    d.paramCount = sizeof...(A);
    d.returnKind = KindOf<R>();
    d.resolveReturn = KindOf<R>() == ScriptKind::Void ? nullptr : &ClassOfType<std::remove_cvref_t<R>>;
    constexpr bool byRef = (kIsByRefParam<A> || ...);
    if constexpr (!byRef && !std::is_base_of_v<EnumeratorHandleBase, R>) {
        d.direct = reinterpret_cast<void (*)()>(&DirectThunk<Self, Lambda, R, std::remove_cvref_t<A>...>);
        d.directSignature = DirectSignatureName<R, std::remove_cvref_t<A>...>();
        d.invoker = &DirectInvoker<R, std::remove_cvref_t<A>...>;
        if constexpr (std::is_void_v<R> && sizeof...(A) == 0) d.plainEntry = &DirectThunk<Self, Lambda, void>;
    } else {
        d.invoker = &Invoker<Self, Lambda, R, A...>;
    }
    return d;
}

template <class Self, class Sig> struct MethodSignature;
template <class Self, class C, class R, class... A> struct MethodSignature<Self, R (C::*)(A...)> {
    template <class Lambda> static MethodDecl Make(uint32_t access, const char* name, Lambda) {
        return MakeMethodDecl<Self, Lambda, R, A...>(access, name, false, std::is_polymorphic_v<C>);
    }
};
template <class Self, class C, class R, class... A> struct MethodSignature<Self, R (C::*)(A...) const>
    : MethodSignature<Self, R (C::*)(A...)> {};
template <class Self, class R, class... A> struct MethodSignature<Self, R (*)(A...)> {
    template <class Lambda> static MethodDecl Make(uint32_t access, const char* name, Lambda) {
        return MakeMethodDecl<Self, Lambda, R, A...>(access, name, true, false);
    }
};

template <class Self, class Sig> struct MemberPointerOf;
template <class Self, class R, class... A> struct MemberPointerOf<Self, R(A...)> { using Type = R (Self::*)(A...); };

template <class C, class M> struct FieldDecl { uint32_t access; const char* name; M C::*member; bool notSerialized; };
template <class M> struct StaticFieldDecl { uint32_t access; const char* name; M* address; };

template <class C, class M> FieldDecl<C, M> MakeField(uint32_t access, const char* name, M C::*member) {
    return {access, name, member, false};
}
template <class M> StaticFieldDecl<M> MakeField(uint32_t access, const char* name, M* address) {
    return {access, name, address};
}

template <class F> struct EventDecl {
    F field;
    ScriptClassResolver resolveDelegateClass;
    bool isStatic;
    MethodDecl add, remove, set;
};
template <class C, class D> EventDecl<FieldDecl<C, ScriptRef<D>>> MakeEvent(uint32_t, const char* name, ScriptRef<D> C::*member,
                                                                           MethodDecl add, MethodDecl remove, MethodDecl set) {
    return {MakeField(kAccessPrivate, name, member), &ScriptClassOf<D>::Get, false, add, remove, set};
}
template <class D> EventDecl<StaticFieldDecl<ScriptRef<D>>> MakeEvent(uint32_t, const char* name, ScriptRef<D>* address,
                                                                     MethodDecl add, MethodDecl remove, MethodDecl set) {
    return {MakeField(kAccessPrivate, name, address), &ScriptClassOf<D>::Get, true, add, remove, set};
}

template <class T> class ClassBuilder : public ClassBuilderBase {
public:
    ClassBuilder(ScriptClass& klass, const T* prototype)
        : ClassBuilderBase(klass, std::is_same_v<T, ScriptObject>), m_Prototype(prototype) {}

    template <class C, class M> ClassBuilder& field(const FieldDecl<C, M>& d) {
        const T* proto = m_Prototype;
        const auto offset = reinterpret_cast<const char*>(&(proto->*d.member)) - reinterpret_cast<const char*>(proto);
        AddField(d.access, d.name, KindOf<M>(), &ClassOfType<M>, false, static_cast<uint32_t>(offset), nullptr, d.notSerialized);
        return *this;
    }
    template <class M> ClassBuilder& field(const StaticFieldDecl<M>& d) {
        AddField(d.access, d.name, KindOf<M>(), &ClassOfType<M>, true, 0, d.address, false);
        return *this;
    }
    template <class D> ClassBuilder& nonSerialized(D d) { d.notSerialized = true; return field(d); }
    template <class D> ClassBuilder& initOnly(D d) { d.access |= kFieldInitOnly; return field(d); }

    ClassBuilder& method(const MethodDecl& d, std::initializer_list<const char*> paramNames = {}) {
        AddMethodRecord(d, paramNames);
        return *this;
    }
    ClassBuilder& ctor(const MethodDecl& d, std::initializer_list<const char*> paramNames = {}) {
        AddConstructor(d, paramNames);
        return *this;
    }
    // A property as its getter and setter records; kNoAccessor for an absent one.
    ClassBuilder& property(const char* name, const MethodDecl& getter, const MethodDecl& setter) {
        AddProperty(name, getter, setter);
        return *this;
    }
    // An enum constant (a literal static field of the enum's own class).
    ClassBuilder& constant(const char* name, int64_t value) {
        static_assert(std::is_enum_v<T>, "constants belong to enums");
        AddConstant(name, value, KindOf<std::underlying_type_t<T>>(), &ClassOfType<T>);
        return *this;
    }
    // Custom attributes, built with these arguments when listed: on the class, on the field
    // declared last, on the method declared last.
    template <class A, class... Args> ClassBuilder& attribute(Args... args) {
        m_Class.attributes.push_back(MakeAttribute<A>(args...));
        return *this;
    }
    template <class A, class... Args> ClassBuilder& fieldAttribute(Args... args) {
        m_Class.fields.back().attributes.push_back(MakeAttribute<A>(args...));
        return *this;
    }
    template <class A, class... Args> ClassBuilder& methodAttribute(Args... args) {
        m_Class.methods.back()->attributes.push_back(MakeAttribute<A>(args...));
        return *this;
    }
    ClassBuilder& attributes(uint32_t typeAttributes) { m_Class.typeAttributes = typeAttributes; return *this; }
    // The class is nested in Outer (register it with an empty namespace): found as
    // "Outer/Name" in Outer's namespace, named "Ns.Outer/Name"; a public one is nested public.
    template <class Outer> ClassBuilder& nestedIn() {
        NestIn(ScriptClassOf<Outer>::Get());
        return *this;
    }
    // An event declared in the class with ORVEX_EVENT or ORVEX_STATIC_EVENT: its backing field
    // (a declared, unserialized reference) and its add, remove and set records.
    template <class F> ClassBuilder& event(const EventDecl<F>& d) {
        field(d.field);
        AddEvent(d.resolveDelegateClass, d.isStatic, d.add, d.remove, d.set);
        return *this;
    }
    template <class I> ClassBuilder& implements() {
        m_Class.interfaces.push_back(ScriptClassOf<I>::Get());
        return *this;
    }

private:
    template <class A, class... Args> static ScriptAttribute MakeAttribute(Args... args) {
        return ScriptAttribute{&ScriptClassOf<A>::Get, [args...]() -> ScriptRef<ScriptObject> {
                                   ScriptRef<ScriptObject> o = CreateScriptObject(ScriptClassOf<A>::Get());
                                   Constructor<A>::Run(DowncastObject<A>(o.Object()), args...);
                                   return o;
                               }};
    }
    const T* m_Prototype;
};

// The nearest registered base of a class, found through the hidden friends of
// ORVEX_SCRIPT_CLASS (the most derived base wins the conversion ranking).
template <class T> struct ParentOf { using Type = void; };
template <class T> requires requires(T* p) { OrvexParentOf(p, p); }
struct ParentOf<T> { using Type = std::remove_pointer_t<decltype(OrvexParentOf(static_cast<T*>(nullptr), static_cast<T*>(nullptr)))>; };

// Runs `run(klass, prototype, describe)` over a prototype made with the class's constructor
// (size 0: none, for abstract classes, enums and interfaces), then lays the class out; the
// checked build compares the prototype's reference members with the declared ones.
using PrototypeDescriber = void (*)(ScriptClass& klass, void* prototype, void* describe);
void DescribeOverPrototype(ScriptClass& klass, size_t size, size_t alignment, PrototypeDescriber run, void* describe);

// The class record's shape from the C++ type: size, construction, value-type and flag bits.
template <class T> void SetUpClass(ScriptClass& k) {
    k.alignment = alignof(T);
    if constexpr (std::is_base_of_v<ScriptObject, T>) {
        k.instanceSize = sizeof(T);
        if constexpr (!std::is_abstract_v<T>) k.construct = [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) T); };
        else k.typeAttributes |= kTypeAbstract;
        if constexpr (std::is_final_v<T>) k.typeAttributes |= kTypeSealed;
        if constexpr (requires(ScriptClass& c) { T::OrvexSetUpDelegate(c); }) T::OrvexSetUpDelegate(k);
    } else if constexpr (std::is_polymorphic_v<T>) {
        k.typeAttributes |= kTypeInterface | kTypeAbstract;
    } else {
        static_assert(std::is_standard_layout_v<T>, "value types are standard-layout structs");
        k.isValueType = true;
        k.isEnum = std::is_enum_v<T>;
        k.typeAttributes |= kTypeSealed;
        if constexpr (std::is_enum_v<T>) k.typeAttributes |= kTypeSerializable;
        k.valueSize = sizeof(T);
        k.copyValue = [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); };
        k.destroyValue = [](void* value) { static_cast<T*>(value)->~T(); };
        k.construct = [](void* memory) -> void* { return new (memory) T(); };
    }
}

template <class T> void DescribeWithBuilder(ScriptClass& k, void* prototype, void* describe) {
    const T* typed;
    if constexpr (std::is_base_of_v<ScriptObject, T>) typed = static_cast<const T*>(static_cast<ScriptObject*>(prototype));
    else typed = static_cast<const T*>(prototype);
    ClassBuilder<T> c(k, typed);
    (*static_cast<void (**)(ClassBuilder<T>&)>(describe))(c);
}

// Runs a class's member declarations: its parent's first, then its own over a prototype (for
// the field offsets and, in the checked build, the check of its reference members).
template <class T> void DescribeClass(ScriptClass& k, void (*describe)(ClassBuilder<T>&)) {
    if constexpr (std::is_base_of_v<ScriptObject, T>) {
        using Parent = typename ParentOf<T>::Type;
        if constexpr (!std::is_void_v<Parent>) {
            k.parent = ScriptClassOf<Parent>::Get();
            EnsureDescribed(k.parent);
        }
    } else if constexpr (!std::is_enum_v<T>) {
        k.parent = nullptr;
    }
    constexpr bool noPrototype =
        std::is_abstract_v<T> || std::is_enum_v<T> || (std::is_polymorphic_v<T> && !std::is_base_of_v<ScriptObject, T>);
    DescribeOverPrototype(k, noPrototype ? 0 : sizeof(T), alignof(T), &DescribeWithBuilder<T>, &describe);
}

template <class T> struct Registrar {
    using Self = T;
    static void Describe(ClassBuilder<T>& c);

    static ScriptClass* Create(RegistrationNode& node) {
        ScriptClass& k = CreateRegisteredClass(node);
        ClassSlot<T>::value = &k;
        SetUpClass<T>(k);
        return &k;
    }
    static void Run(ScriptClass& k) { DescribeClass<T>(k, &Describe); }
};

// Generic classes. The definition ("Pool`1") is registered like any class; each closed class
// (Pool<int32_t>) is made, described and added to the definition's image on first use.
template <template <class...> class G> struct GenericRegistrar;
template <class I> struct GenericParts;
template <template <class...> class G, class... A> struct GenericParts<G<A...>> {
    using Registration = GenericRegistrar<G>;
    static std::vector<ScriptClass*> Arguments() { return {ClassOfType<A>()...}; }
};
// Flags a registered class as a generic definition; the argument count follows the name's backtick.
ScriptClass* MarkGenericDefinition(RegistrationNode& node);
template <class I> ScriptClass* GenericInstanceClass() {
    using Parts = GenericParts<I>;
    static ScriptClass* const k = GetGenericInstance(Parts::Registration::definition, Parts::Arguments(), [](ScriptClass& made) {
        ClassSlot<I>::value = &made;
        SetUpClass<I>(made);
        DescribeClass<I>(made, &Parts::Registration::template Describe<I>);
    });
    return k;
}

}  // namespace Orvex::Script

#define ORVEX_REGISTER_NODE(Type, image, nameSpace, name, counter)                                        \
    template <> void Orvex::Script::Registrar<Type>::Describe(Orvex::Script::ClassBuilder<Type>& c);      \
    namespace { namespace ORVEX_FILE_ID {                                                                 \
    Orvex::Script::RegistrationNode ORVEX_CAT(orvexRegistration, counter){                                \
        image, nameSpace, name, &Orvex::Script::Registrar<Type>::Create, &Orvex::Script::Registrar<Type>::Run}; \
    } }                                                                                                   \
    template <> void Orvex::Script::Registrar<Type>::Describe([[maybe_unused]] Orvex::Script::ClassBuilder<Type>& c)

// Used at global scope, followed by the body that declares the members with `c`.
#define ORVEX_REGISTER(Type, image, nameSpace, name) ORVEX_REGISTER_NODE(Type, image, nameSpace, name, __COUNTER__)

// A generic class, in its header after the class template (the description is a template);
// the body runs once for each closed class, with `Self` the closed C++ type:
//   ORVEX_REGISTER_GENERIC(Game::Pool, "Game", "Game", "Pool`1") { c.field(ORVEX_FIELD(Public, items)); }
#define ORVEX_REGISTER_GENERIC(Template, image, nameSpace, name)                                          \
    template <> struct Orvex::Script::GenericRegistrar<Template> {                                         \
        static inline ::ScriptClass* definition = nullptr;                                                 \
        static ::ScriptClass* Create(RegistrationNode& n) { return definition = MarkGenericDefinition(n); } \
        static void DescribeDefinition(::ScriptClass&) {}                                                  \
        static inline RegistrationNode node{image, nameSpace, name, &Create, &DescribeDefinition};         \
        template <class Self> static void Describe(ClassBuilder<Self>& c);                                 \
    };                                                                                                     \
    template <class Self>                                                                                  \
    void Orvex::Script::GenericRegistrar<Template>::Describe([[maybe_unused]] Orvex::Script::ClassBuilder<Self>& c)

// An event's records: .event(ORVEX_EVENT_OF(Public, Changed)), .event(ORVEX_STATIC_EVENT_OF(Public, Spawned)).
#define ORVEX_EVENT_OF(access, name)                                                                    \
    ::Orvex::Script::MakeEvent(::kAccess##access, #name, &Self::name, ORVEX_METHOD(access, add_##name),     \
                               ORVEX_METHOD(access, remove_##name), ORVEX_METHOD(access, set_##name))
#define ORVEX_STATIC_EVENT_OF(access, name)                                                             \
    ::Orvex::Script::MakeEvent(::kAccess##access, #name, &Self::name, ORVEX_STATIC_METHOD(access, add_##name), \
                               ORVEX_STATIC_METHOD(access, remove_##name), ORVEX_STATIC_METHOD(access, set_##name))

#define ORVEX_FIELD(access, name) ::Orvex::Script::MakeField(::kAccess##access, #name, &Self::name)

// A member method; the lambda makes the qualified, non-virtual call of this very method.
#define ORVEX_METHOD(access, name)                                                                     \
    ::Orvex::Script::MethodSignature<Self, decltype(&Self::name)>::Make(                                   \
        ::kAccess##access, #name, [](Self* orvexSelf, auto&&... orvexArgs) -> decltype(auto) {             \
            return orvexSelf->Self::name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })

// One overload of a member method, chosen by its signature: ORVEX_OVERLOAD(Public, Next, int32_t(int32_t)).
#define ORVEX_OVERLOAD(access, name, Sig)                                                              \
    ::Orvex::Script::MethodSignature<Self, typename ::Orvex::Script::MemberPointerOf<Self, Sig>::Type>::Make( \
        ::kAccess##access, #name, [](Self* orvexSelf, auto&&... orvexArgs) -> decltype(auto) {             \
            return orvexSelf->Self::name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })

// A method of an interface: calls dispatch to the implementation.
#define ORVEX_INTERFACE_METHOD(name)                                                                   \
    ::Orvex::Script::MethodSignature<Self, decltype(&Self::name)>::Make(                                   \
        ::kAccessPublic, #name, [](Self* orvexSelf, auto&&... orvexArgs) -> decltype(auto) {               \
            return orvexSelf->name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })

// One overload of an interface's method, chosen by its signature:
// ORVEX_INTERFACE_OVERLOAD(Remove, bool(const K&)).
#define ORVEX_INTERFACE_OVERLOAD(name, Sig)                                                            \
    ::Orvex::Script::MethodSignature<Self, typename ::Orvex::Script::MemberPointerOf<Self, Sig>::Type>::Make( \
        ::kAccessPublic, #name, [](Self* orvexSelf, auto&&... orvexArgs) -> decltype(auto) {               \
            return orvexSelf->name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })

// One instantiation of a generic member method, recorded as generic with its type arguments:
// ORVEX_GENERIC_METHOD(Public, GetComponent, OrvexEngine::Transform).
#define ORVEX_GENERIC_METHOD(access, name, ...)                                                        \
    ::Orvex::Script::WithGenericArguments<__VA_ARGS__>(                                                   \
        ::Orvex::Script::MethodSignature<Self, decltype(&Self::template name<__VA_ARGS__>)>::Make(          \
            ::kAccess##access, #name, [](Self* orvexSelf, auto&&... orvexArgs) -> decltype(auto) {         \
                return orvexSelf->Self::template name<__VA_ARGS__>(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); }))

// One instantiation of a generic static method: ORVEX_GENERIC_STATIC_METHOD(Public, Walk, OrvexEngine::Vector3).
#define ORVEX_GENERIC_STATIC_METHOD(access, name, ...)                                                 \
    ::Orvex::Script::WithGenericArguments<__VA_ARGS__>(                                                   \
        ::Orvex::Script::MethodSignature<Self, decltype(&Self::template name<__VA_ARGS__>)>::Make(          \
            ::kAccess##access, #name, [](Self*, auto&&... orvexArgs) -> decltype(auto) {                  \
                return Self::template name<__VA_ARGS__>(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); }))

#define ORVEX_STATIC_METHOD(access, name)                                                              \
    ::Orvex::Script::MethodSignature<Self, decltype(&Self::name)>::Make(                                   \
        ::kAccess##access, #name, [](Self*, auto&&... orvexArgs) -> decltype(auto) {                      \
            return Self::name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })

// One overload of a static method, chosen by its signature:
// .method(ORVEX_STATIC_OVERLOAD(Public, Min, float(float, float)), {"a", "b"}).
#define ORVEX_STATIC_OVERLOAD(access, name, Sig)                                                        \
    ::Orvex::Script::MethodSignature<Self, std::add_pointer_t<Sig>>::Make(                                  \
        ::kAccess##access, #name, [](Self*, auto&&... orvexArgs) -> decltype(auto) {                       \
            return Self::name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })
