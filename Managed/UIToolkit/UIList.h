// The toolkit's growable list: a public storage array and count that hot loops read directly,
// and a to-array that hands the storage itself to a mesh without a second copy.
#pragma once
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <algorithm>
#include <utility>

namespace UIToolkit {

template <class T> class UIList final : public ScriptObject {
    ORVEX_GENERIC_CLASS(UIList);
public:
    using ItemType = T;

    // Absent until the first growth and after Release; its length is the capacity.
    ScriptRef<ScriptArrayOf<T>> buffer;
    int32_t size;

    // Checked against the capacity only, as any array access (IndexOutOfRangeException).
    T get_Item(int32_t index) { return Slot(index); }
    T& operator[](int32_t index) { return Slot(index); }
    void set_Item(int32_t index, const T& value) { Slot(index) = value; }
    int32_t Capacity() { return buffer ? buffer->GetLength() : 0; }

    void AllocateMore() {
        const int32_t capacity = buffer ? std::max(Capacity() * 2, 32) : 32;
        auto grown = ScriptArrayOf<T>::Create(capacity);
        for (int32_t i = 0; buffer && size > 0 && i < buffer->GetLength(); ++i) Raw(grown, i) = Raw(buffer, i);
        buffer = grown;
    }
    void Trim() {
        if (size > 0) {
            if (size >= Capacity()) return;
            auto trimmed = ScriptArrayOf<T>::Create(size);
            for (int32_t i = 0; i < size; ++i) Raw(trimmed, i) = Raw(buffer, i);
            buffer = trimmed;
        } else {
            buffer = nullptr;
        }
    }
    void Clear() { size = 0; }
    void Release() {
        size = 0;
        buffer = nullptr;
    }
    void Add(const T& value) {
        if (!buffer || size == Capacity()) AllocateMore();
        Slot(size) = value;
        ++size;
    }
    void Insert(int32_t index, const T& value) {
        if (!buffer || size == Capacity()) AllocateMore();
        if (index >= size) return Add(value);
        CheckInside(index);
        CheckInside(size);
        for (int32_t i = size; i > index; --i) Raw(buffer, i) = Raw(buffer, i - 1);
        Slot(index) = value;
        ++size;
    }
    bool Contains(const T& value) { return IndexOf(value) >= 0; }
    bool Remove(const T& value) {
        const int32_t index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int32_t index) {
        if (!buffer || index >= size) return;
        CheckInside(index);
        CheckCount();
        --size;
        Slot(index) = T(); // a removal of the last entry leaves no reference behind
        for (int32_t i = index; i < size; ++i) Slot(i) = Raw(buffer, i + 1);
    }
    T Pop() {
        if (!buffer || size == 0) return T();
        T last = Slot(size - 1);
        Raw(buffer, --size) = T();
        return last;
    }
    // The storage itself, trimmed to the count; absent when empty.
    ScriptRef<ScriptArrayOf<T>> ToArray() {
        Trim();
        return buffer;
    }
    // A bubble sort: stable, and one pass over a sorted list. From C++, any callable answering a
    // negative, zero or positive integer for (a, b). A consistent comparison is sorted within `size`
    // passes, so the cap only ends an inconsistent one that would swap for ever.
    void Sort(const ScriptRef<System::Comparison<T>>& comparison) { Sort(System::CallableOf(comparison.Get())); }
    template <class Compare> void Sort(Compare compare) {
        bool swapped = true;
        CheckCount();
        for (int32_t pass = 0, passes = size; swapped && pass < passes; ++pass) {
            swapped = false;
            for (int32_t i = 1; i < size; ++i) {
                if (compare(Raw(buffer, i - 1), Raw(buffer, i)) <= 0) continue;
                // Checked: a comparison may have trimmed the storage below i.
                std::swap(Slot(i - 1), Slot(i));
                swapped = true;
            }
        }
    }

    // Range-for over the live entries; the count is read afresh before each step.
    class Iterator {
    public:
        Iterator(UIList* list, int32_t index) : m_List(list), m_Index(index) {}
        T operator*() const { return m_List->Slot(m_Index); }
        Iterator& operator++() { ++m_Index; return *this; }
        bool operator!=(const Iterator&) const { return m_List->buffer && m_Index < m_List->size; }
    private:
        UIList* m_List;
        int32_t m_Index;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, 0); }

private:
    int32_t IndexOf(const T& value) {
        if (buffer) CheckCount();
        for (int32_t i = 0; buffer && i < size; ++i)
            if (System::Collections::Generic::EqualityComparer<T>::Equals(Raw(buffer, i), value)) return i;
        return -1;
    }
    T& Slot(int32_t index) { return buffer->Array()->template At<T>(index); }
    // A negative index fails as an array access does, before any entry moves.
    void CheckInside(int32_t index) { Slot(index); }
    // A count past the storage (the field is public to scripts) fails the same way, where the
    // unchecked walks over the live entries would read and write past the array.
    void CheckCount() { if (size > 0) Slot(size - 1); }
    static T& Raw(const ScriptRef<ScriptArrayOf<T>>& array, int32_t index) {
        return reinterpret_cast<T*>(array->Array()->Data())[index];
    }
};

}  // namespace UIToolkit

ORVEX_REGISTER_GENERIC(UIToolkit::UIList, UIToolkit::kUIToolkitImage, "", "UIList`1") {
    using Item = typename Self::ItemType;
    c.field(ORVEX_FIELD(Public, buffer)).field(ORVEX_FIELD(Public, size))
     .method(ORVEX_METHOD(Public, get_Item), {"i"}).method(ORVEX_METHOD(Public, set_Item), {"i", "value"})
     .method(ORVEX_METHOD(Public, AllocateMore)).method(ORVEX_METHOD(Public, Trim)).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Public, Release)).method(ORVEX_METHOD(Public, Add), {"item"})
     .method(ORVEX_METHOD(Public, Insert), {"index", "item"}).method(ORVEX_METHOD(Public, Contains), {"item"})
     .method(ORVEX_METHOD(Public, Remove), {"item"}).method(ORVEX_METHOD(Public, RemoveAt), {"index"})
     .method(ORVEX_METHOD(Public, Pop)).method(ORVEX_METHOD(Public, ToArray))
     .method(ORVEX_OVERLOAD(Public, Sort, void(const ScriptRef<System::Comparison<Item>>&)), {"comparer"});
}
