/*
 * Gives array fields and list fields one shape, an array with a count. Init has to succeed first:
 * it tells the two apart and, for a list, looks up the list object and its inner fields. GetArray
 * and SetArray then work on the owner's field for an array, or on the list's items and size.
 */
#include "Runtime/Mono/ScriptingArrayOrListField.h"

#include <cstring>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/ScriptingCalls.h"

bool ScriptingArrayOrListField::Init(ScriptObject* owner, const ScriptField& field) {
    m_Owner = owner;
    m_Field = &field;
    m_IsArray = field.kind == ScriptKind::Array;
    if (m_IsArray) return true;
    ScriptClass* listClass = field.GetFieldClass();
    if (!IsGenericListClass(listClass) || listClass->genericArguments.empty()) return false;
    m_ElementClass = listClass->genericArguments[0];
    m_ListItems = listClass->FindField("_items");
    m_ListSize = listClass->FindField("_size");
    m_List = GetOrCreateFieldObject(owner, field, false);
    return m_List && m_ListItems && m_ListSize;
}

ScriptClass* ScriptingArrayOrListField::GetElementClass() const {
    if (!m_IsArray) return m_ElementClass;
    const ScriptClass* declared = m_Field->GetFieldClass();
    if (declared && declared->elementClass) return declared->elementClass;
    int32_t count = 0;
    ScriptRef<ScriptArray> array = GetArray(count);
    return array ? array->GetElementClass() : nullptr;
}

ScriptRef<ScriptArray> ScriptingArrayOrListField::GetArray(int32_t& count) const {
    ScriptObject* holder = m_IsArray ? m_Owner : m_List.Object();
    const ScriptField& field = m_IsArray ? *m_Field : *m_ListItems;
    auto array = ScriptRef<ScriptArray>::FromObject(LoadReferenceField(holder, field).Object());
    // A list's items array can be longer than its used part: with room for 4 and 3 elements added,
    // the count is 3.
    if (m_IsArray) count = array ? array->GetLength() : 0;
    else std::memcpy(&count, FieldAddress(m_List.Object(), *m_ListSize), sizeof(count));
    return array;
}

bool ScriptingArrayOrListField::SetArray(ScriptArray* array, int32_t count) {
    if (m_IsArray) return StoreReferenceField(m_Owner, *m_Field, array);
    // The items go in before the size, so a refused array leaves the list's old size in place.
    if (!StoreReferenceField(m_List.Object(), *m_ListItems, array)) return false;
    std::memcpy(FieldAddress(m_List.Object(), *m_ListSize), &count, sizeof(count));
    // A null list field receives the list made for it.
    return StoreReferenceField(m_Owner, *m_Field, m_List.Object());
}
