#include "Runtime/Mono/ScriptingArrayOrListField.h"

#include <cstring>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/ScriptingCalls.h"

namespace { namespace ORVEX_FILE_ID {
// Array fields carry no element class in the runtime's field records, so the checked store would
// refuse every array; the slot is a counted reference and takes the array directly.
void StoreArray(ScriptObject* holder, const ScriptField& field, ScriptArray* array) {
    *static_cast<ScriptRef<ScriptObject>*>(FieldAddress(holder, field)) = ScriptRef<ScriptObject>(array);
}
}}  // namespace ::ORVEX_FILE_ID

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
    int32_t count = 0;
    ScriptRef<ScriptArray> array = GetArray(count);
    return array ? array->GetElementClass() : nullptr;
}

ScriptRef<ScriptArray> ScriptingArrayOrListField::GetArray(int32_t& count) const {
    ScriptObject* holder = m_IsArray ? m_Owner : m_List.Object();
    const ScriptField& field = m_IsArray ? *m_Field : *m_ListItems;
    auto array = ScriptRef<ScriptArray>::FromObject(LoadReferenceField(holder, field).Object());
    if (m_IsArray) count = array ? array->GetLength() : 0;
    else std::memcpy(&count, FieldAddress(m_List.Object(), *m_ListSize), sizeof(count));
    return array;
}

void ScriptingArrayOrListField::SetArray(ScriptArray* array, int32_t count) {
    if (m_IsArray) {
        ORVEX_FILE_ID::StoreArray(m_Owner, *m_Field, array);
        return;
    }
    ORVEX_FILE_ID::StoreArray(m_List.Object(), *m_ListItems, array);
    std::memcpy(FieldAddress(m_List.Object(), *m_ListSize), &count, sizeof(count));
}
