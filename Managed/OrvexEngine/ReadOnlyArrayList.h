// A list whose owner sizes it and fills its backing array directly; callers can index it but
// never change its length. Positions from the count to the capacity hold stale values.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <algorithm>

namespace OrvexEngine {

namespace ReadOnlyArrayListErrors {
[[noreturn]] void ThrowReadOnly();
[[noreturn]] void ThrowBadIndex(int32_t index, int32_t count);
[[noreturn]] void ThrowBrokenInvariant();
}  // namespace ReadOnlyArrayListErrors

template <class T> class ReadOnlyArrayList : public ScriptObject {
    ORVEX_GENERIC_CLASS(ReadOnlyArrayList);
public:
    void ctor(int32_t capacity) { m_Array = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), capacity); }

    // The backing array itself, for the owner to fill.
    ScriptRef<ScriptArray> get_array() { return m_Array; }
    int32_t get_Count() const { return m_Count; }
    bool get_IsReadOnly() const { return true; }
    T get_Item(int32_t index) {
        CheckIndex(index);
        return Slot(index);
    }
    void set_Item(int32_t index, T value) {
        CheckIndex(index);
        Slot(index) = value;
    }
    bool Contains(T item) { return IndexOf(item) != -1; }
    // A match in a stale position does not count.
    int32_t IndexOf(T item) {
        for (int32_t i = 0; i < m_Array->GetLength(); ++i)
            if (System::Collections::Generic::EqualityComparer<T>::Equals(Slot(i), item)) return i < m_Count ? i : -1;
        return -1;
    }
    // Positions start .. count - 1 into the same positions of the destination.
    void CopyTo(const ScriptRef<ScriptArray>& array, int32_t arrayIndex) {
        for (int32_t i = arrayIndex; i < m_Count; ++i) array->template At<T>(i) = Slot(i);
    }
    void Add(T) { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    void Clear() { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    void Insert(int32_t, T) { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    bool Remove(T) { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    void RemoveAt(int32_t) { ReadOnlyArrayListErrors::ThrowReadOnly(); }

    // For the owner: the contents are discarded unless kept.
    void SetCount(int32_t count) { SetCount(count, false); }
    void SetCount(int32_t count, bool keepContents) {
        EnsureCapacity(count, keepContents);
        m_Count = count;
    }
    void EnsureCapacity(int32_t capacity, bool keepContents) {
        const int32_t current = m_Array->GetLength();
        if (capacity < current) return;
        // Doubling from an empty array would never end.
        int64_t grown = std::max(current, 1);
        while (grown < capacity) grown *= 2;
        SetCapacity(int32_t(std::min<int64_t>(grown, INT32_MAX)), keepContents);
    }
    void SetCapacity(int32_t capacity, bool keepContents) {
        const int32_t current = m_Array->GetLength();
        if (capacity == current) return;
        ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), capacity);
        if (keepContents)
            for (int32_t i = 0; i < std::min(current, capacity); ++i) items->template At<T>(i) = Slot(i);
        m_Array = items;
        m_Count = std::min(capacity, m_Count);
        if (m_Count > m_Array->GetLength()) ReadOnlyArrayListErrors::ThrowBrokenInvariant();
    }

    ScriptRef<ScriptArray> m_Array;
    int32_t m_Count;

private:
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= m_Count) ReadOnlyArrayListErrors::ThrowBadIndex(index, m_Count);
    }
    T& Slot(int32_t index) { return m_Array->template At<T>(index); }
};

}  // namespace OrvexEngine

ORVEX_REGISTER_GENERIC(OrvexEngine::ReadOnlyArrayList, kEngineImage, "OrvexEngine", "ReadOnlyArrayList`1") {
    c.field(ORVEX_FIELD(Private, m_Array)).field(ORVEX_FIELD(Private, m_Count))
     .ctor(ORVEX_METHOD(Public, ctor), {"capacity"})
     .method(ORVEX_METHOD(Public, get_array)).method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_IsReadOnly))
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, set_Item), {"index", "value"})
     .method(ORVEX_METHOD(Public, Contains), {"item"}).method(ORVEX_METHOD(Public, IndexOf), {"item"})
     .method(ORVEX_METHOD(Public, CopyTo), {"array", "arrayIndex"})
     .method(ORVEX_METHOD(Public, Add), {"item"}).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Public, Insert), {"index", "item"}).method(ORVEX_METHOD(Public, Remove), {"item"})
     .method(ORVEX_METHOD(Public, RemoveAt), {"index"})
     .method(ORVEX_METHOD(Public, EnsureCapacity), {"capacity", "keepContents"})
     .method(ORVEX_METHOD(Public, SetCapacity), {"capacity", "keepContents"});
}
