// The member records a class description adds. Everything here is the same whatever the C++
// type described, so it is compiled once rather than in every description.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Orvex::Script {

// A parameter as its C++ type gives it; the name comes with the method's declaration.
struct ParamShape {
    ScriptKind kind;
    ScriptClassResolver resolveClass;
    bool byRef;
};

struct MethodDecl {
    const char* name = nullptr;
    uint32_t access = kAccessPrivate;
    bool isStatic = false;
    bool isVirtual = false;
    const ParamShape* params = nullptr;   // static storage
    uint32_t paramCount = 0;
    ScriptKind returnKind = ScriptKind::Void;
    ScriptClassResolver resolveReturn = nullptr;
    ScriptInvoker invoker = nullptr;
    void (*direct)() = nullptr;
    const char* directSignature = nullptr;
    void (*plainEntry)(ScriptObject* self) = nullptr;
    // Generic methods: the type arguments of this instantiation (static storage).
    const ScriptClassResolver* genericArguments = nullptr;
    uint32_t genericArgumentCount = 0;
    // The managed name when it differs from the C++ one (overloads).
    MethodDecl named(const char* managedName) const { MethodDecl d = *this; d.name = managedName; return d; }
};

inline constexpr MethodDecl kNoAccessor{};

class ClassBuilderBase {
public:
    ScriptClass& klass() { return m_Class; }

protected:
    // `isRootClass`: the root object's own description, whose empty Finalize is no finalizer.
    ClassBuilderBase(ScriptClass& klass, bool isRootClass) : m_Class(klass), m_IsRootClass(isRootClass) {}

    void AddField(uint32_t access, const char* name, ScriptKind kind, ScriptClassResolver resolve, bool isStatic,
                  uint32_t offset, void* address, bool notSerialized);
    void AddMethodRecord(const MethodDecl& d, std::initializer_list<const char*> paramNames);
    void AddConstructor(const MethodDecl& d, std::initializer_list<const char*> paramNames);
    void AddProperty(const char* name, const MethodDecl& getter, const MethodDecl& setter);
    void AddConstant(const char* name, int64_t value, ScriptKind underlying, ScriptClassResolver enumClass);
    // The event's records over the backing field declared last.
    void AddEvent(ScriptClassResolver resolveDelegateClass, bool isStatic, const MethodDecl& add,
                  const MethodDecl& remove, const MethodDecl& set);
    void NestIn(ScriptClass* outer);

    ScriptClass& m_Class;

private:
    ScriptMethod& AddMethod(const MethodDecl& d, std::initializer_list<const char*> paramNames);

    bool m_IsRootClass;
};

}  // namespace Orvex::Script
