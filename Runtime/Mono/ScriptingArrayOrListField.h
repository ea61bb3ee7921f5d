// A script field that holds either a managed array or a managed "List`1", read and written as an
// array and a count (for script-field serialization).
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

struct ScriptField;

class ScriptingArrayOrListField {
public:
    // False when the field holds neither a one-dimensional array nor a list of the core library.
    // A missing list object is made (not stored back).
    bool Init(ScriptObject* owner, const ScriptField& field);

    bool IsArray() const { return m_IsArray; }
    // The list's element class; for an array field its declared element class, else (an untyped
    // System.Array field) the element class of the array it holds, if any.
    ScriptClass* GetElementClass() const;
    // The array and the count of its used elements (the array's length, or the list's count).
    ScriptRef<ScriptArray> GetArray(int32_t& count) const;
    // Stores the array into the field, or into the list with the count as its size and the list
    // into the field. False (the field then holds null) when the field's declared array class
    // does not accept the array.
    bool SetArray(ScriptArray* array, int32_t count);

private:
    ScriptObject* m_Owner = nullptr;
    const ScriptField* m_Field = nullptr;
    bool m_IsArray = false;
    ScriptRef<ScriptObject> m_List;
    const ScriptField* m_ListItems = nullptr;
    const ScriptField* m_ListSize = nullptr;
    ScriptClass* m_ElementClass = nullptr;
};
