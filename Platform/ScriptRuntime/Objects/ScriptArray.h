// Arrays. They know their element class and size; reference elements are counted slots and
// the array is covariant for them. A multi-dimensional array ("Single[,]") keeps its elements
// in one row-major run of GetLength() elements and its lengths after them; its class records
// the rank.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <initializer_list>
#include <vector>

class ScriptArray final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScriptArray);
public:
    ~ScriptArray() override;
    static ScriptRef<ScriptArray> Create(ScriptClass* elementClass, int32_t length);
    // An array of rank lengths.size() (OverflowException for a negative length).
    static ScriptRef<ScriptArray> CreateMulti(ScriptClass* elementClass, const std::vector<int32_t>& lengths);
    // The one array class per element class and rank ("Single[]", "Single[,]"), made on first use.
    static ScriptClass* ClassOf(ScriptClass* elementClass, int32_t rank = 1);

    // Every element, over all dimensions.
    int32_t GetLength() const { return m_Length; }
    int32_t GetRank() const;
    int32_t GetLength(int32_t dimension) const;   // IndexOutOfRangeException past the rank
    // The element at one index per dimension, bounds-checked (IndexOutOfRangeException).
    void* ElementAddress(std::initializer_list<int32_t> indices);
    ScriptClass* GetElementClass() const { return m_ElementClass; }
    uint32_t GetElementSize() const { return m_ElementSize; }
    bool HoldsReferences() const;
    // Bounds-checked (IndexOutOfRangeException).
    void* ElementAddress(int32_t index);
    ScriptRef<ScriptObject> GetReference(int32_t index);
    // The element as an object: a reference as it is, a value (an enum, a structure) boxed.
    ScriptRef<ScriptObject> GetBoxed(int32_t index);
    // Refcount-aware, type-checked store (ArrayTypeMismatchException).
    void SetReference(int32_t index, const ScriptRef<ScriptObject>& value);
    ScriptRef<ScriptObject> GetReference(std::initializer_list<int32_t> indices);
    void SetReference(std::initializer_list<int32_t> indices, const ScriptRef<ScriptObject>& value);
    template <class T> T& At(int32_t index) { return *static_cast<T*>(ElementAddress(index)); }
    // A shallow copy: the same element class and length, references counted, values copied
    // through their class.
    ScriptRef<ScriptArray> Clone();
    char* Data();
    // A one-dimensional array of plain values (no references, no destructors) shown at `length`
    // elements, at most those it was made with, which the caller keeps: one array serves reads of
    // changing sizes without a new one each time. False, with nothing changed, for another array.
    bool SetVisibleLength(int32_t length);

private:
    void StoreReference(void* slot, const ScriptRef<ScriptObject>& value);
    static ScriptRef<ScriptArray> Allocate(ScriptClass* elementClass, int32_t rank, int64_t length);
    const int32_t* Lengths() const { return reinterpret_cast<const int32_t*>(const_cast<ScriptArray*>(this)->Data() + uint64_t(m_Length) * m_ElementSize); }
    ScriptClass* m_ElementClass;
    int32_t m_Length;
    uint32_t m_ElementSize;
};

// Elements start 16-byte aligned after the header.
inline constexpr size_t kArrayHeaderSize = (sizeof(ScriptArray) + 15) / 16 * 16;
inline char* ScriptArray::Data() { return reinterpret_cast<char*>(this) + kArrayHeaderSize; }
