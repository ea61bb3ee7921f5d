/*
 * Makes shallow copies of managed objects and arrays. MemberwiseClone picks a path by class: a
 * string returns itself, an array goes to Clone, a boxed value is boxed anew, and other objects
 * are created fresh and filled field by field.
 */
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstring>

ScriptRef<ScriptObject> ScriptObject::MemberwiseClone() {
    ScriptClass* k = GetClass();
    if (k->kind == ScriptKind::String) return this;
    if (k->kind == ScriptKind::Array) return static_cast<ScriptArray*>(this)->Clone();
    if (k->isValueType) return Orvex::Script::BoxValue(k, UnboxAddress(this, k));
    ScriptRef<ScriptObject> copy = CreateScriptObject(k);
    if (!copy) return nullptr;
    const char* source = reinterpret_cast<const char*>(this);
    char* target = reinterpret_cast<char*>(copy.Object());
    // Climbs the parent chain so that inherited fields are copied too. Static and literal fields
    // have no slot inside the object and are passed over.
    for (const ScriptClass* c = k; c; c = c->parent)
        for (const ScriptField& f : c->fields)
            if (!f.isStatic && !f.isLiteral) CopyFieldValue(f.kind, f.GetFieldClass(), target + f.offset, source + f.offset);
    return copy;
}

ScriptRef<ScriptArray> ScriptArray::Clone() {
    std::vector<int32_t> lengths;
    for (int32_t d = 0; d < GetRank(); ++d) lengths.push_back(GetLength(d));
    ScriptRef<ScriptArray> copy = CreateMulti(m_ElementClass, lengths);
    const ScriptKind kind = m_ElementClass->isValueType ? ScriptKind::ValueType : ScriptKind::Object;
    // Primitive elements have no copy of their own: their bytes are their value.
    if (m_ElementClass->isValueType && !m_ElementClass->copyValue) {
        std::memcpy(copy->Data(), Data(), size_t(m_Length) * m_ElementSize);
        return copy;
    }
    // References and values with a copy function go one at a time through CopyFieldValue; a raw
    // byte copy would duplicate pointers without counting them.
    for (int32_t i = 0; i < m_Length; ++i)
        CopyFieldValue(kind, m_ElementClass, copy->Data() + uint64_t(i) * m_ElementSize, Data() + uint64_t(i) * m_ElementSize);
    return copy;
}

ORVEX_REGISTER(System::ICloneable, kCoreLibraryImage, "System", "ICloneable") { c.method(ORVEX_INTERFACE_METHOD(Clone)); }
