/*
 * Answers lookups and type questions over the class records: members by name, subclassing,
 * visibility, assignability and attributes, and how a field value of a given kind is sized and
 * copied. The member lookups scan the record's lists in order and return the first match, or null.
 * Assignability and attribute tests both rest on the same walk over parents and interfaces. The
 * functions take no lock themselves.
 */
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <cstring>

std::string ScriptClass::GetFullName() const {
    // Only the outermost class contributes its namespace; a nested class's own is not read. With
    // neither a declaring class nor a namespace, the result is the bare name.
    std::string prefix = declaringClass ? declaringClass->GetFullName() + "/" : (nameSpace.empty() ? "" : nameSpace + ".");
    return prefix + name;
}

bool ScriptClass::IsVisible() const {
    // The masked value is compared as a whole, not bit by bit: nested private is 3, which has the
    // bits of both public (1) and nested public (2).
    const uint32_t visibility = typeAttributes & kTypeVisibilityMask;
    if (visibility == kTypePublic) return true;
    return visibility == kTypeNestedPublic && declaringClass && declaringClass->IsVisible();
}

ScriptEvent* ScriptClass::FindEvent(const std::string& eventName) {
    for (ScriptEvent& e : events)
        if (e.name == eventName) return &e;
    return nullptr;
}

ScriptClass* ScriptClass::FindNestedClass(const std::string& nestedName) const {
    for (ScriptClass* k : nestedClasses)
        if (k->name == nestedName) return k;
    return nullptr;
}

bool ScriptClass::IsSubclassOf(const ScriptClass* base) const {
    for (const ScriptClass* k = this; k; k = k->parent) {
        if (k == base) return true;
        // Interfaces are searched at each level by the same walk, so one that comes through a
        // parent or through another interface counts too.
        for (const ScriptClass* i : k->interfaces)
            if (i == base || (i && i->IsSubclassOf(base))) return true;
    }
    return false;
}

// The result points into the vector, so growing the list later can invalidate it. Methods are held
// by unique_ptr and keep their addresses.
ScriptField* ScriptClass::FindField(const std::string& fieldName) {
    for (ScriptField& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// A negative count matches any overload, and the first one declared wins.
ScriptMethod* ScriptClass::FindMethod(const std::string& methodName, int paramCount) {
    for (auto& m : methods)
        if (m->name == methodName && (paramCount < 0 || m->GetParamCount() == paramCount)) return m.get();
    return nullptr;
}

ScriptMethod* ScriptClass::FindMethodInHierarchy(const std::string& methodName, int paramCount) {
    for (ScriptClass* k = this; k; k = k->parent)
        if (ScriptMethod* m = k->FindMethod(methodName, paramCount)) return m;
    return nullptr;
}

ScriptProperty* ScriptClass::FindProperty(const std::string& propertyName) {
    for (ScriptProperty& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

// Searches from this class up to, but not including, the class that declares the method, so the
// most derived virtual with the same name and parameter count wins. With no such override, or for
// a null or non-virtual argument, the argument itself comes back.
ScriptMethod* ScriptClass::FindVirtualOverride(const ScriptMethod* method) {
    if (!method || !method->isVirtual) return const_cast<ScriptMethod*>(method);
    for (ScriptClass* k = this; k; k = k->parent) {
        if (k == method->declaringClass) break;
        if (ScriptMethod* m = k->FindMethod(method->name, method->GetParamCount()); m && m->isVirtual) return m;
    }
    return const_cast<ScriptMethod*>(method);
}

size_t GetScalarKindSize(ScriptKind kind) {
    switch (kind) {
        case ScriptKind::Boolean: case ScriptKind::I1: case ScriptKind::U1: return 1;
        case ScriptKind::Char: case ScriptKind::I2: case ScriptKind::U2: return 2;
        case ScriptKind::I4: case ScriptKind::U4: case ScriptKind::R4: return 4;
        case ScriptKind::I8: case ScriptKind::U8: case ScriptKind::R8: return 8;
        case ScriptKind::IntPtr: return sizeof(void*);
        default: return 0;
    }
}

bool IsReferenceKind(ScriptKind kind) {
    switch (kind) {
        case ScriptKind::String: case ScriptKind::Class: case ScriptKind::Array:
        case ScriptKind::GenericInstance: case ScriptKind::Object: case ScriptKind::Enumerator: return true;
        default: return false;
    }
}

void CopyFieldValue(ScriptKind kind, const ScriptClass* klass, void* target, const void* source) {
    // References go through ScriptRef assignment so that the counts follow the copy; copying the
    // raw bytes would leave them unchanged.
    if (IsReferenceKind(kind)) {
        *static_cast<ScriptRef<ScriptObject>*>(target) = *static_cast<const ScriptRef<ScriptObject>*>(source);
    } else if (kind == ScriptKind::ValueType && klass) {
        if (klass->copyValue) klass->copyValue(target, source);
        else std::memcpy(target, source, klass->valueSize);
    } else {
        // Kinds without a scalar size, such as Void, give 0 here and copy nothing.
        std::memcpy(target, source, GetScalarKindSize(kind));
    }
}

bool IsClassAssignable(const ScriptClass* target, const ScriptClass* source) {
    if (!target || !source) return false;
    const ScriptClass* t = target->kind == ScriptKind::Array ? target->elementClass : nullptr;
    const ScriptClass* s = source->kind == ScriptKind::Array ? source->elementClass : nullptr;
    // Arrays are covariant for reference elements only.
    if (t && s) {
        if (target->arrayRank != source->arrayRank) return false;
        // A String[] fits an Object[] because the element classes are compared again by this
        // function, which also handles arrays of arrays. An I4[] does not fit an Object[]: one
        // element is a value type, so both must be the same class.
        return t->isValueType || s->isValueType ? t == s : IsClassAssignable(t, s);
    }
    return source->IsSubclassOf(target);
}

bool IsAssignable(const ScriptClass* target, const ScriptObject* value) {
    // Null fits whatever the target is, since a null value has no class to test.
    return !value || IsClassAssignable(target, value->GetClass());
}

bool HasAttribute(const std::vector<ScriptAttribute>& attributes, const ScriptClass* attributeClass) {
    for (const ScriptAttribute& a : attributes) {
        const ScriptClass* k = a.resolveClass();
        if (k && k->IsSubclassOf(attributeClass)) return true;
    }
    return false;
}

std::vector<ScriptRef<ScriptObject>> GetCustomAttributes(const std::vector<ScriptAttribute>& attributes) {
    std::vector<ScriptRef<ScriptObject>> objects;
    for (const ScriptAttribute& a : attributes) objects.push_back(a.construct());
    return objects;
}

bool ScriptClass::HasAttribute(const ScriptClass* attributeClass, bool orOnAField) const {
    // The leading :: is needed, because inside the class the member of the same name hides the
    // free function.
    if (::HasAttribute(attributes, attributeClass)) return true;
    if (orOnAField)
        for (const ScriptField& f : fields)
            if (::HasAttribute(f.attributes, attributeClass)) return true;
    return false;
}
