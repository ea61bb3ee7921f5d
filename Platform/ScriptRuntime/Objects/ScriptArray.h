// One-dimensional arrays. They know their element class and size; reference elements are
// counted slots and the array is covariant for them.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptArray final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScriptArray);
public:
    ~ScriptArray() override;
    static ScriptRef<ScriptArray> Create(ScriptClass* elementClass, int32_t length);
    // The one array class per element class ("Single[]"), made on first use.
    static ScriptClass* ClassOf(ScriptClass* elementClass);

    int32_t GetLength() const { return m_Length; }
    ScriptClass* GetElementClass() const { return m_ElementClass; }
    uint32_t GetElementSize() const { return m_ElementSize; }
    bool HoldsReferences() const;
    // Bounds-checked (IndexOutOfRangeException).
    void* ElementAddress(int32_t index);
    ScriptRef<ScriptObject> GetReference(int32_t index);
    // Refcount-aware, type-checked store (ArrayTypeMismatchException).
    void SetReference(int32_t index, const ScriptRef<ScriptObject>& value);
    template <class T> T& At(int32_t index) { return *static_cast<T*>(ElementAddress(index)); }
    char* Data();

private:
    ScriptClass* m_ElementClass;
    int32_t m_Length;
    uint32_t m_ElementSize;
};

// Elements start 16-byte aligned after the header.
inline constexpr size_t kArrayHeaderSize = (sizeof(ScriptArray) + 15) / 16 * 16;
inline char* ScriptArray::Data() { return reinterpret_cast<char*>(this) + kArrayHeaderSize; }
