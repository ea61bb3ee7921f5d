// A list whose owner sizes it and fills its backing array directly; callers can index it but
// never change its length. Positions from the count to the capacity hold stale values.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <algorithm>

namespace OrvexEngine {

namespace ReadOnlyArrayListErrors {
// None of these return, which lets a member such as Remove end without a return value.
[[noreturn]] void ThrowReadOnly();
[[noreturn]] void ThrowBadIndex(int32_t index, int32_t count);
[[noreturn]] void ThrowBrokenInvariant();
[[noreturn]] void ThrowResetUnsupported();
[[noreturn]] void ThrowWrongArrayType();
}  // namespace ReadOnlyArrayListErrors

// Declared ahead because the list names it as its Enumerator and as a friend before it can be
// defined.
template <class T> class ReadOnlyArrayListEnumerator;

// The invariant is that m_Count never exceeds the length of m_Array. Indexed access and
// enumeration stop at the count, while growth and IndexOf work on the whole array.
template <class T> class ReadOnlyArrayList : public ScriptObject, public System::Collections::Generic::IList<T> {
    ORVEX_GENERIC_CLASS(ReadOnlyArrayList);
public:
    using Enumerator = ReadOnlyArrayListEnumerator<T>;

    // Sizes the array only. The count is not touched, so a capacity of 8 does not make 8 elements
    // readable; the owner calls SetCount for that.
    void ctor(int32_t capacity) { m_Array = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), capacity); }

    // The backing array itself, for the owner to fill.
    ScriptRef<ScriptArray> get_array() { return m_Array; }
    int32_t get_Count() override { return m_Count; }
    // True although set_Item works: what is refused is a change of length through the list
    // interface.
    bool get_IsReadOnly() override { return true; }
    T get_Item(int32_t index) override {
        CheckIndex(index);
        return Slot(index);
    }
    void set_Item(int32_t index, const T& value) override {
        CheckIndex(index);
        Slot(index) = value;
    }
    bool Contains(const T& item) override { return IndexOf(item) != -1; }
    // A match in a stale position does not count.
    int32_t IndexOf(const T& item) override {
        // Runs over the whole array, yet the first match decides. Live positions come before stale
        // ones, so a first match at or past the count proves that no live element matches. With
        // count 2 over [a, b, c], looking for c stops at 2 and gives -1.
        for (int32_t i = 0; i < m_Array->GetLength(); ++i)
            if (System::Collections::Generic::EqualityComparer<T>::Equals(Slot(i), item)) return i < m_Count ? i : -1;
        return -1;
    }
    // Positions start .. count - 1 into the same positions of the destination. The member takes
    // any array: one of another element type would be written as the list's, past its elements.
    void CopyTo(const ScriptRef<ScriptArray>& array, int32_t arrayIndex) {
        // The classes must be identical, so an array of a base class is refused too.
        if (array->GetElementClass() != Orvex::Script::ClassOfType<T>()) ReadOnlyArrayListErrors::ThrowWrongArrayType();
        // With count 5 and arrayIndex 2, positions 2, 3 and 4 are written, so the destination
        // needs at least 5 elements. An arrayIndex at or past the count copies nothing.
        for (int32_t i = arrayIndex; i < m_Count; ++i) array->template At<T>(i) = Slot(i);
    }
    // A new Enumerator over this list, for the generic and the untyped walk alike.
    ScriptRef<System::Collections::Generic::IEnumerator<T>> GetTypedEnumerator() override;
    void Add(const T&) override { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    void Clear() override { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    void Insert(int32_t, const T&) override { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    bool Remove(const T&) override { ReadOnlyArrayListErrors::ThrowReadOnly(); }
    void RemoveAt(int32_t) override { ReadOnlyArrayListErrors::ThrowReadOnly(); }

    // For the owner: the contents are discarded unless kept.
    void SetCount(int32_t count) { SetCount(count, false); }
    // The array is made long enough before the count rises, so if the allocation raises, the old
    // count and array still agree. When the count already fits, the array is not replaced and old
    // values stay in place even without keepContents.
    void SetCount(int32_t count, bool keepContents) {
        EnsureCapacity(count, keepContents);
        m_Count = count;
    }
    // Grows by doubling, so that raising the count step by step does not reallocate each time:
    // from length 4, a request for 9 gives 16. It never shrinks the array.
    void EnsureCapacity(int32_t capacity, bool keepContents) {
        const int32_t current = m_Array->GetLength();
        // An equal capacity passes this test but normally ends in SetCapacity, which returns when
        // the length is unchanged. Only an empty array asked for 0 grows, to length 1.
        if (capacity < current) return;
        // Doubling from an empty array would never end.
        int64_t grown = std::max(current, 1);
        while (grown < capacity) grown *= 2;
        // The doubling is done in 64 bits because it can reach 2^31, one more than an int32_t
        // holds. The clipped value still covers every capacity that can be asked for.
        SetCapacity(int32_t(std::min<int64_t>(grown, INT32_MAX)), keepContents);
    }
    // Sets the exact length, up or down, by replacing the array. Anyone holding an earlier
    // get_array() result must fetch it again, as writes to the old array no longer reach the list.
    void SetCapacity(int32_t capacity, bool keepContents) {
        const int32_t current = m_Array->GetLength();
        if (capacity == current) return;
        ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), capacity);
        // Must run before m_Array is replaced, since Slot reads the current array. Stale positions
        // are copied too, up to the shorter length.
        if (keepContents)
            for (int32_t i = 0; i < std::min(current, capacity); ++i) items->template At<T>(i) = Slot(i);
        m_Array = items;
        // Shrinking cuts the count: from count 6, a capacity of 4 leaves 4. Growing leaves the
        // count alone even when the contents were not kept, so the live positions then hold the
        // new array's initial values.
        m_Count = std::min(capacity, m_Count);
        if (m_Count > m_Array->GetLength()) ReadOnlyArrayListErrors::ThrowBrokenInvariant();
    }

    ScriptRef<ScriptArray> m_Array;
    int32_t m_Count;

private:
    friend class ReadOnlyArrayListEnumerator<T>;
    // Tests against the count, not the array's length: with count 3 over 8 slots, index 5 is
    // refused although a slot exists.
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= m_Count) ReadOnlyArrayListErrors::ThrowBadIndex(index, m_Count);
    }
    // Makes no check against the count; callers have checked the index or stay within the array's
    // length. The reference points into the current array, so do not hold it across SetCapacity.
    T& Slot(int32_t index) { return m_Array->template At<T>(index); }
};

// The list's nested Enumerator. State 0 before the first step, 1 while walking, -1 once past
// the end or disposed; the count is read afresh on every step.
template <class T> class ReadOnlyArrayListEnumerator final : public ScriptObject, public System::Collections::Generic::IEnumerator<T> {
    ORVEX_GENERIC_CLASS(ReadOnlyArrayListEnumerator);
public:
    // Over two elements this returns true, true, then false. Changes to the list during the walk
    // raise nothing: elements added before the end is reached are visited, but once the state is
    // -1 the walk does not resume.
    bool MoveNext() override {
        if (m_State == 0) m_Position = 0;
        else if (m_State == 1) ++m_Position;
        else return false;
        if (m_Position < m_List->m_Count) {
            // A copy, so a later write to the slot or a replaced array does not change what
            // Current returns.
            m_Current = m_List->Slot(m_Position);
            m_State = 1;
            return true;
        }
        m_State = -1;
        return false;
    }
    // Does not look at the state: after the end it still returns the last element visited.
    T Current() override { return m_Current; }
    void Dispose() override { m_State = -1; }
    void Reset() override { ReadOnlyArrayListErrors::ThrowResetUnsupported(); }

    T m_Current;
    ScriptRef<ReadOnlyArrayList<T>> m_List;
    int32_t m_Position;
    int32_t m_State;
};

// Defined down here because creating the enumerator and setting its field need the complete type.
template <class T> ScriptRef<System::Collections::Generic::IEnumerator<T>> ReadOnlyArrayList<T>::GetTypedEnumerator() {
    ScriptRef<Enumerator> e = New<Enumerator>();
    // Only the list is set. The walk relies on m_State being 0 in a new object, which MoveNext
    // takes as not yet started.
    e->m_List = this;
    return e;
}

}  // namespace OrvexEngine

// The suffix `1 is the runtime's notation for one type parameter. GetTypedEnumerator is registered
// as GetEnumerator, the name scripts call.
ORVEX_REGISTER_GENERIC(OrvexEngine::ReadOnlyArrayList, kEngineImage, "OrvexEngine", "ReadOnlyArrayList`1") {
    using Item = typename Self::ItemType;
    c.template implements<System::Collections::Generic::IList<Item>>()
     .field(ORVEX_FIELD(Private, m_Array)).field(ORVEX_FIELD(Private, m_Count))
     .ctor(ORVEX_METHOD(Public, ctor), {"capacity"})
     .method(ORVEX_METHOD(Public, get_array)).method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_IsReadOnly))
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, set_Item), {"index", "value"})
     .method(ORVEX_METHOD(Public, Contains), {"item"}).method(ORVEX_METHOD(Public, IndexOf), {"item"})
     .method(ORVEX_METHOD(Public, CopyTo), {"array", "arrayIndex"})
     .method(ORVEX_METHOD(Public, Add), {"item"}).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Public, Insert), {"index", "item"}).method(ORVEX_METHOD(Public, Remove), {"item"})
     .method(ORVEX_METHOD(Public, RemoveAt), {"index"})
     .method(ORVEX_METHOD(Public, EnsureCapacity), {"capacity", "keepContents"})
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_OVERLOAD(Public, SetCount, void(int32_t)), {"count"})
     .method(ORVEX_OVERLOAD(Public, SetCount, void(int32_t, bool)), {"count", "keepContents"})
     .method(ORVEX_METHOD(Public, SetCapacity), {"capacity", "keepContents"});
}
// The element type is taken from m_Current, so that each enumerator is nested in the list of the
// same element type.
ORVEX_REGISTER_GENERIC(OrvexEngine::ReadOnlyArrayListEnumerator, kEngineImage, "", "Enumerator") {
    using Item = decltype(Self::m_Current);
    c.template nestedIn<OrvexEngine::ReadOnlyArrayList<Item>>()
     .template implements<System::Collections::Generic::IEnumerator<Item>>()
     .field(ORVEX_FIELD(Private, m_Current)).field(ORVEX_FIELD(Private, m_List)).field(ORVEX_FIELD(Private, m_Position))
     .field(ORVEX_FIELD(Private, m_State))
     .method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, Current).named("get_Current"))
     .method(ORVEX_METHOD(Public, Dispose)).method(ORVEX_METHOD(Public, Reset));
}
