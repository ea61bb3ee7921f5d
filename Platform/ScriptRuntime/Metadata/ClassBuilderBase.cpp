/*
 * Turns the declarations of a class description into the records of a ScriptClass: fields,
 * methods, properties, events and enum constants. Methods, constructors and accessors all go
 * through AddMethod, which copies a MethodDecl into a ScriptMethod owned by the class and hands
 * back a reference for the caller to adjust or link. Events depend on call order: their backing
 * field must be the field added last.
 */
#include "Platform/ScriptRuntime/Metadata/ClassBuilderBase.h"

#include <memory>
#include <span>

namespace Orvex::Script {

void ClassBuilderBase::AddField(uint32_t access, const char* name, ScriptKind kind, ScriptClassResolver resolve,
                                bool isStatic, uint32_t offset, void* address, bool notSerialized) {
    m_Class.fields.push_back(ScriptField{name, kind, resolve, &m_Class, access, isStatic, false, notSerialized, offset, address, {}});
}

ScriptMethod& ClassBuilderBase::AddMethod(const MethodDecl& d, std::initializer_list<const char*> paramNames) {
    auto m = std::make_unique<ScriptMethod>();
    m->name = d.name;
    m->declaringClass = &m_Class;
    m->access = d.access;
    m->isStatic = d.isStatic;
    m->isVirtual = d.isVirtual;
    m->params.reserve(d.paramCount);
    const char* const* name = paramNames.begin();
    // Names are paired with parameters in order, and a parameter without a name gets an empty one:
    // two parameters with {"obj"} become "obj" and "".
    for (const ParamShape& shape : std::span(d.params, d.paramCount))
        m->params.push_back(ScriptParam{name != paramNames.end() ? *name++ : "", shape.kind, shape.resolveClass, shape.byRef});
    m->returnKind = d.returnKind;
    m->resolveReturnClass = d.resolveReturn;
    m->invoker = d.invoker;
    m->direct = d.direct;
    m->directSignature = d.directSignature;
    m->plainEntry = d.plainEntry;
    m->isGeneric = d.genericArgumentCount != 0;
    m->genericArguments.assign(d.genericArguments, d.genericArguments + d.genericArgumentCount);
    m_Class.methods.push_back(std::move(m));
    // The class holds its methods by pointer, so this reference and the pointers kept in
    // properties and events stay valid as the list grows.
    return *m_Class.methods.back();
}

void ClassBuilderBase::AddMethodRecord(const MethodDecl& d, std::initializer_list<const char*> paramNames) {
    ScriptMethod& m = AddMethod(d, paramNames);
    // The root's empty Finalize is no finalizer: only an override makes release run one.
    if (m.name == "Finalize" && !m.isStatic && !m_IsRootClass) m_Class.finalizer = &m;
}

void ClassBuilderBase::AddConstructor(const MethodDecl& d, std::initializer_list<const char*> paramNames) {
    AddMethod(d, paramNames).name = ".ctor";
}

void ClassBuilderBase::AddProperty(const char* name, const MethodDecl& getter, const MethodDecl& setter) {
    ScriptProperty p{name, nullptr, nullptr};
    // A declaration without an invoker, such as kNoAccessor, adds no method and leaves the
    // accessor null; a read-only property is recorded that way.
    if (getter.invoker) p.getter = &AddMethod(getter, {});
    if (setter.invoker) p.setter = &AddMethod(setter, {"value"});
    m_Class.properties.push_back(p);
}

void ClassBuilderBase::AddConstant(const char* name, int64_t value, ScriptKind underlying, ScriptClassResolver enumClass) {
    m_Class.enumUnderlying = underlying;
    m_Class.enumConstants.push_back({name, value});
    // The field is a static literal without an address; the number itself is kept in
    // enumConstants.
    m_Class.fields.push_back(ScriptField{name, ScriptKind::ValueType, enumClass, &m_Class, kAccessPublic, true, true, false, 0, nullptr, {}});
}

void ClassBuilderBase::AddEvent(ScriptClassResolver resolveDelegateClass, bool isStatic, const MethodDecl& add,
                                const MethodDecl& remove, const MethodDecl& set) {
    // The reference stays valid below because the accessors are added to the methods, not to the
    // fields.
    ScriptField& backing = m_Class.fields.back();
    backing.notSerialized = true;
    ScriptEvent e{backing.name, resolveDelegateClass, isStatic, nullptr, nullptr, nullptr};
    e.add = &AddMethod(add, {"value"});
    e.remove = &AddMethod(remove, {"value"});
    e.set = &AddMethod(set, {"value"});
    m_Class.events.push_back(e);
}

void ClassBuilderBase::NestIn(ScriptClass* outer) {
    m_Class.declaringClass = outer;
    // A nested class is found through its outer class, so it keeps no namespace. A visibility
    // other than public is left as it was.
    m_Class.nameSpace.clear();
    if ((m_Class.typeAttributes & kTypeVisibilityMask) == kTypePublic)
        m_Class.typeAttributes = (m_Class.typeAttributes & ~kTypeVisibilityMask) | kTypeNestedPublic;
    outer->nestedClasses.push_back(&m_Class);
}

}  // namespace Orvex::Script
