// Class, field, method and property records: what the engine and scripts find by name.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvex::Script { class Image; }

enum class ScriptKind : uint8_t {
    Void, Boolean, Char, I1, U1, I2, U2, I4, U4, I8, U8, R4, R8, IntPtr,
    String, Class, ValueType, Array, GenericInstance, Object, Enumerator
};

// Access bits as the metadata keeps them (masked with 0xF).
enum ScriptAccess : uint32_t { kAccessPrivate = 1, kAccessInternal = 3, kAccessProtected = 4, kAccessPublic = 6 };
// A field that only its constructors may assign (a readonly field), beside the access bits.
inline constexpr uint32_t kFieldInitOnly = 0x20;
// The class-flags word, with the runtime's bit values. Sealed is set for `final` C++ classes,
// value types, enums and delegates; serializable for enums and delegates; a nested public class
// is kTypeNestedPublic rather than kTypePublic.
enum ScriptTypeAttribute : uint32_t {
    kTypeVisibilityMask = 7, kTypeNotPublic = 0, kTypePublic = 1, kTypeNestedPublic = 2, kTypeNestedPrivate = 3,
    kTypeInterface = 0x20, kTypeAbstract = 0x80, kTypeSealed = 0x100, kTypeSerializable = 0x2000
};

using ScriptClassResolver = ScriptClass* (*)();

// A custom attribute: its class and how to build the attribute object with its arguments.
struct ScriptAttribute {
    ScriptClassResolver resolveClass;
    std::function<ScriptRef<ScriptObject>()> construct;
};
bool HasAttribute(const std::vector<ScriptAttribute>& attributes, const ScriptClass* attributeClass);
// The attribute objects, built anew on each call as reflection does.
std::vector<ScriptRef<ScriptObject>> GetCustomAttributes(const std::vector<ScriptAttribute>& attributes);

struct ScriptField {
    std::string name;
    ScriptKind kind;
    ScriptClassResolver resolveClass;
    ScriptClass* declaringClass;
    uint32_t access;
    bool isStatic;
    bool isLiteral;
    bool notSerialized;
    uint32_t offset;          // from the object start; for value types from the value start
    void* staticAddress;      // static fields
    std::vector<ScriptAttribute> attributes;
    ScriptClass* GetFieldClass() const { return resolveClass ? resolveClass() : nullptr; }
    bool IsPublic() const { return (access & 0xF) == kAccessPublic; }
};

struct ScriptParam {
    std::string name;
    ScriptKind kind;
    ScriptClassResolver resolveClass;
    bool byRef;
};

class ScriptMethod;
// Calls the record's own method (a qualified, non-virtual call). `args` point at the argument
// values (references as objects); by-ref slots point at the caller's storage.
using ScriptInvoker = ScriptRef<ScriptObject> (*)(const ScriptMethod* method, ScriptObject* self, void** args);

class ScriptMethod {
public:
    std::string name;
    ScriptClass* declaringClass = nullptr;
    uint32_t access = kAccessPrivate;
    bool isStatic = false;
    bool isVirtual = false;
    std::vector<ScriptParam> params;
    ScriptKind returnKind = ScriptKind::Void;
    ScriptClassResolver resolveReturnClass = nullptr;
    ScriptInvoker invoker = nullptr;
    // The typed entry that typed delegates call, R (*)(ScriptObject* self, const A&...), and the
    // name of its decayed C++ signature; null for by-ref parameters and coroutines.
    void (*direct)() = nullptr;
    const char* directSignature = nullptr;
    // The typed entry again when the method takes and returns nothing (the event methods), so
    // that Invoke calls it without the boxed entry's extra call; null otherwise.
    void (*plainEntry)(ScriptObject* self) = nullptr;
    // Generic methods: the record of one instantiation, with its type arguments.
    bool isGeneric = false;
    std::vector<ScriptClassResolver> genericArguments;
    std::vector<ScriptAttribute> attributes;
    int GetParamCount() const { return static_cast<int>(params.size()); }
    ScriptClass* GetReturnClass() const { return resolveReturnClass ? resolveReturnClass() : nullptr; }
};

struct ScriptProperty {
    std::string name;
    ScriptMethod* getter;
    ScriptMethod* setter;
};

// An event: its backing field holds the multicast delegate (null with no handler); add and
// remove combine under the owner's monitor (the declaring class's for a static event), set
// replaces every handler.
struct ScriptEvent {
    std::string name;
    ScriptClassResolver resolveDelegateClass;
    bool isStatic;
    ScriptMethod* add;
    ScriptMethod* remove;
    ScriptMethod* set;
    ScriptClass* GetDelegateClass() const { return resolveDelegateClass ? resolveDelegateClass() : nullptr; }
};

class ScriptClass {
public:
    Orvex::Script::Image* image = nullptr;
    std::string nameSpace;
    std::string name;
    ScriptClass* declaringClass = nullptr;
    ScriptClass* parent = nullptr;
    std::vector<ScriptClass*> interfaces;
    uint32_t typeAttributes = kTypePublic;
    bool isValueType = false;
    bool isEnum = false;
    ScriptKind enumUnderlying = ScriptKind::I4;
    std::vector<std::pair<std::string, int64_t>> enumConstants;   // in declaration order
    ScriptKind kind = ScriptKind::Class;   // primitives, strings and arrays have their own kind
    // The kind a value of the class is stored as: an enum is its underlying integer.
    ScriptKind StorageKind() const { return isEnum ? enumUnderlying : kind; }
    ScriptClass* genericDefinition = nullptr;   // closed generic classes
    std::vector<ScriptClass*> genericArguments;
    int32_t genericParameterCount = 0;           // generic definitions
    std::vector<ScriptClass*> nestedClasses;     // in declaration order
    ScriptClass* elementClass = nullptr;   // arrays
    int32_t arrayRank = 0;                 // arrays: 1 for "T[]", 2 for "T[,]"

    std::vector<ScriptField> fields;
    std::vector<std::unique_ptr<ScriptMethod>> methods;
    std::vector<ScriptProperty> properties;
    std::vector<ScriptAttribute> attributes;

    // Instances: size, construction in zero-filled memory, the counted slots they hold.
    size_t instanceSize = 0;
    size_t alignment = alignof(void*);
    void* (*construct)(void* memory) = nullptr;   // answers the object (or value) built there
    // Value types: size and the copy and destruction of a value through its C++ type.
    size_t valueSize = 0;
    void (*copyValue)(void* target, const void* source) = nullptr;
    void (*destroyValue)(void* value) = nullptr;
    std::vector<uint32_t> referenceOffsets;   // ascending, parents' first
    ScriptMethod* finalizer = nullptr;
    std::atomic<int64_t> liveCount{0};
    std::atomic<ScriptObject*> typeObject{nullptr};   // its System.Type, made on first request

    // The class-flags word and its questions.
    uint32_t GetFlags() const { return typeAttributes; }
    bool HasFlags(uint32_t flags) const { return (typeAttributes & flags) == flags; }
    // Public, or nested public in a visible class.
    bool IsVisible() const;
    bool IsInterface() const { return HasFlags(kTypeInterface); }
    bool IsAbstract() const { return HasFlags(kTypeAbstract); }
    bool IsSealed() const { return HasFlags(kTypeSealed); }
    bool IsSerializable() const { return HasFlags(kTypeSerializable); }
    bool isDelegate = false;   // derives from System.MulticastDelegate
    // Typed delegate classes: the C++ signature their Invoke takes, -1 and null otherwise.
    int32_t delegateParameterCount = -1;
    const char* delegateSignature = nullptr;
    std::vector<struct ScriptEvent> events;

    // "Ns.Outer/Inner" for nested classes.
    std::string GetFullName() const;
    bool IsSubclassOf(const ScriptClass* base) const;   // itself, parents and interfaces
    // On the class itself, or (with `orOnAField`) on one of its own fields.
    bool HasAttribute(const ScriptClass* attributeClass, bool orOnAField = false) const;
    bool CanHoldReferences() const { return !referenceOffsets.empty() || kind == ScriptKind::Array; }

    // Own members only, in declaration order.
    ScriptField* FindField(const std::string& fieldName);
    ScriptMethod* FindMethod(const std::string& methodName, int paramCount = -1);
    ScriptProperty* FindProperty(const std::string& propertyName);
    ScriptEvent* FindEvent(const std::string& eventName);
    ScriptClass* FindNestedClass(const std::string& nestedName) const;
    // The override of a method that an object of this class runs.
    ScriptMethod* FindVirtualOverride(const ScriptMethod* method);
    // Through the parents as well.
    ScriptMethod* FindMethodInHierarchy(const std::string& methodName, int paramCount = -1);
};

// The byte size of a field of a scalar kind (numbers, booleans, chars, pointers); 0 otherwise.
size_t GetScalarKindSize(ScriptKind kind);
// Whether a field of this kind is one counted reference.
bool IsReferenceKind(ScriptKind kind);
// Copies one value of a field's kind and class from `source` to `target` (counted for references).
void CopyFieldValue(ScriptKind kind, const ScriptClass* klass, void* target, const void* source);

// Whether a value of `source` may be stored where `target` is declared: subclasses, and arrays
// of subclasses for reference elements (value elements must match exactly).
bool IsClassAssignable(const ScriptClass* target, const ScriptClass* source);
bool IsAssignable(const ScriptClass* target, const ScriptObject* value);
