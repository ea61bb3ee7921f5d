// System.Collections.ArrayList: a growable list of object references; IndexOf, Contains and
// Remove use object equality (value equality for strings and boxed primitives).
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace System {

class ArrayList final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ArrayList);
public:
    int32_t get_Count() const { return _size; }
    int32_t Add(const ScriptRef<ScriptObject>& value);   // the index of the new element
    ScriptRef<ScriptObject> get_Item(int32_t index);
    void set_Item(int32_t index, const ScriptRef<ScriptObject>& value);
    void Insert(int32_t index, const ScriptRef<ScriptObject>& value);
    void RemoveAt(int32_t index);
    void Remove(const ScriptRef<ScriptObject>& value);
    int32_t IndexOf(const ScriptRef<ScriptObject>& value);
    bool Contains(const ScriptRef<ScriptObject>& value) { return IndexOf(value) >= 0; }
    void Clear();

    // foreach: a change to the list during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(ArrayList* list, int32_t index) : m_List(list), m_Index(index), m_Version(list->_version) {}
        const ScriptRef<ScriptObject>& operator*() const { Check(); return m_List->Slot(m_Index); }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_List->_size; }
    private:
        void Check() const;
        ArrayList* m_List;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _size); }

    ScriptRef<ScriptArray> _items;
    int32_t _size;
    int32_t _version;
private:
    ScriptRef<ScriptObject>& Slot(int32_t index) { return reinterpret_cast<ScriptRef<ScriptObject>*>(_items->Data())[index]; }
    void CheckIndex(int32_t index, int32_t limit) const;
    void EnsureCapacity(int32_t needed);
};

}  // namespace System
