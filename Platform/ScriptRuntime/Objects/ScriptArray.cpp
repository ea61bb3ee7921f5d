/*
 * Creates, indexes and destroys managed arrays, and visits the reference slots of objects. Create
 * and CreateMulti check the lengths and meet in Allocate, which takes the class record from
 * ClassOf and lays out one block: header, elements, then the lengths when the rank is above one.
 * Element access goes through ElementAddress for the bounds check, and reference stores add a type
 * check in StoreReference. The element class decides whether a slot is a counted pointer or an
 * inline value.
 */
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace { namespace ORVEX_FILE_ID {

void* ConstructArray(void* memory) { return static_cast<ScriptObject*>(new (memory) ScriptArray); }

bool IsReferenceClass(const ScriptClass* k) { return !k->isValueType; }

}}  // namespace ::ORVEX_FILE_ID

// One lock covers lookup and creation, so threads asking for the same pair get the same record.
// Rank 1 adds no comma and gives "Single[]", rank 3 adds two and gives "Single[,,]".
ScriptClass* ScriptArray::ClassOf(ScriptClass* elementClass, int32_t rank) {
    static std::mutex mutex;
    static std::map<std::pair<ScriptClass*, int32_t>, ScriptClass*> classes;
    std::lock_guard<std::mutex> lock(mutex);
    ScriptClass*& k = classes[{elementClass, rank}];
    if (!k) {
        k = &elementClass->image->AddClass(elementClass->nameSpace, elementClass->name + "[" + std::string(size_t(rank - 1), ',') + "]");
        k->kind = ScriptKind::Array;
        k->parent = ScriptArray::StaticClass();
        k->elementClass = elementClass;
        k->arrayRank = rank;
        k->alignment = 16;
    }
    return k;
}

// Callers have already rejected negative lengths. A 2 by 3 array of 4-byte elements needs the
// header plus 24 bytes of elements and 8 bytes of lengths.
ScriptRef<ScriptArray> ScriptArray::Allocate(ScriptClass* elementClass, int32_t rank, int64_t length) {
    using namespace ORVEX_FILE_ID;
    if (length > INT32_MAX) throw std::bad_alloc();
    const uint64_t elementSize = IsReferenceClass(elementClass) ? sizeof(void*) : elementClass->valueSize;
    const uint64_t lengths = rank > 1 ? uint64_t(rank) * sizeof(int32_t) : 0;
    const uint64_t bytes = kArrayHeaderSize + elementSize * uint64_t(length) + lengths;
    if (bytes > (uint64_t(1) << 40)) throw std::bad_alloc();
    auto* a = static_cast<ScriptArray*>(Orvex::Script::AllocateObject(ClassOf(elementClass, rank), size_t(bytes), &ConstructArray));
    a->m_ElementClass = elementClass;
    a->m_Length = static_cast<int32_t>(length);
    a->m_ElementSize = static_cast<uint32_t>(elementSize);
    // Value elements with a constructor are built in place; the others keep the zero bytes of the
    // fresh block, which for references means null.
    if (elementClass->isValueType && elementClass->construct)
        for (int64_t i = 0; i < length; ++i) elementClass->construct(a->Data() + uint64_t(i) * elementSize);
    return ScriptRef<ScriptArray>::FromObject(a);
}

ScriptRef<ScriptArray> ScriptArray::Create(ScriptClass* elementClass, int32_t length) {
    if (length < 0) RaiseSystemException("OverflowException", "Number overflow.");
    return Allocate(elementClass, 1, length);
}

ScriptRef<ScriptArray> ScriptArray::CreateMulti(ScriptClass* elementClass, const std::vector<int32_t>& lengths) {
    if (lengths.size() == 1) return Create(elementClass, lengths[0]);
    if (lengths.empty() || lengths.size() > 32) RaiseSystemException("ArgumentException", "Array rank is out of range.");
    // The total is checked after every factor, so the 64-bit product cannot overflow: both
    // operands are at most INT32_MAX.
    int64_t total = 1;
    for (int32_t n : lengths) {
        if (n < 0) RaiseSystemException("OverflowException", "Number overflow.");
        total *= n;
        if (total > INT32_MAX) throw std::bad_alloc();
    }
    ScriptRef<ScriptArray> a = Allocate(elementClass, static_cast<int32_t>(lengths.size()), total);
    std::memcpy(a->Data() + uint64_t(total) * a->m_ElementSize, lengths.data(), lengths.size() * sizeof(int32_t));
    return a;
}

int32_t ScriptArray::GetRank() const { return GetClass()->arrayRank; }

int32_t ScriptArray::GetLength(int32_t dimension) const {
    const int32_t rank = GetRank();
    if (dimension < 0 || dimension >= rank) RaiseSystemException("IndexOutOfRangeException", "Index was outside the bounds of the array.");
    return rank == 1 ? m_Length : Lengths()[dimension];
}

void* ScriptArray::ElementAddress(std::initializer_list<int32_t> indices) {
    const int32_t rank = GetRank();
    if (int32_t(indices.size()) != rank) RaiseSystemException("ArgumentException", "Indices length does not match the array rank.");
    if (rank == 1) return ElementAddress(*indices.begin());
    // Row-major folding: with lengths {2, 3}, indices {1, 2} give 0 * 2 + 1 = 1, then 1 * 3 + 2 =
    // 5, the last of six elements. Each index is checked against its own length, since a check of
    // the flat index alone would let {0, 4} pass as {1, 1}.
    int64_t flat = 0;
    int32_t dimension = 0;
    for (int32_t index : indices) {
        const int32_t length = Lengths()[dimension++];
        if (index < 0 || index >= length) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
        flat = flat * length + index;
    }
    return Data() + uint64_t(flat) * m_ElementSize;
}

// An array built without Allocate still has the null element class of its zeroed memory and owns
// no elements. Release at most queues an object, so nested arrays are not freed recursively from
// here.
ScriptArray::~ScriptArray() {
    if (!m_ElementClass) return;
    if (HoldsReferences()) {
        auto** slots = reinterpret_cast<ScriptObject**>(Data());
        for (int32_t i = 0; i < m_Length; ++i)
            if (slots[i]) slots[i]->Release();
    } else if (m_ElementClass->destroyValue) {
        for (int32_t i = 0; i < m_Length; ++i) m_ElementClass->destroyValue(Data() + uint64_t(i) * m_ElementSize);
    }
}

bool ScriptArray::HoldsReferences() const { return !m_ElementClass->isValueType; }

// Lengths() finds the stored lengths through m_Length, so changing it on a multi-dimensional array
// would lose them. Elements that need releasing or destroying are refused because the destructor
// stops at m_Length and would skip the hidden ones.
bool ScriptArray::SetVisibleLength(int32_t length) {
    if (length < 0 || GetRank() != 1 || HoldsReferences() || m_ElementClass->destroyValue) return false;
    m_Length = length;
    return true;
}

void* ScriptArray::ElementAddress(int32_t index) {
    if (index < 0 || index >= m_Length) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
    return Data() + uint64_t(index) * m_ElementSize;
}

ScriptRef<ScriptObject> ScriptArray::GetBoxed(int32_t index) {
    if (HoldsReferences()) return GetReference(index);
    return Orvex::Script::BoxValue(m_ElementClass, ElementAddress(index));
}

ScriptRef<ScriptObject> ScriptArray::GetReference(int32_t index) {
    return ScriptRef<ScriptObject>::FromObject(*static_cast<ScriptObject**>(ElementAddress(index)));
}

void ScriptArray::SetReference(int32_t index, const ScriptRef<ScriptObject>& value) { StoreReference(ElementAddress(index), value); }

ScriptRef<ScriptObject> ScriptArray::GetReference(std::initializer_list<int32_t> indices) {
    return ScriptRef<ScriptObject>::FromObject(*static_cast<ScriptObject**>(ElementAddress(indices)));
}

void ScriptArray::SetReference(std::initializer_list<int32_t> indices, const ScriptRef<ScriptObject>& value) {
    StoreReference(ElementAddress(indices), value);
}

// The check uses the element class the array was made with, because covariance lets callers see it
// under a base type.
void ScriptArray::StoreReference(void* slot, const ScriptRef<ScriptObject>& value) {
    if (!IsAssignable(m_ElementClass, value.Object()))
        RaiseSystemException("ArrayTypeMismatchException", "Attempted to access an element as a type incompatible with the array.");
    *static_cast<ScriptRef<ScriptObject>*>(slot) = value;
}

ORVEX_REGISTER(ScriptArray, kCoreLibraryImage, "System", "Array") { c.method(ORVEX_METHOD(Public, Clone)); }

namespace Orvex::Script {
void ForEachReferenceSlot(ScriptObject* o, void (*visit)(ScriptObject** slot, void* context), void* context) {
    ScriptClass* k = o->GetClass();
    char* base = reinterpret_cast<char*>(o);
    if (k->kind == ScriptKind::Array) {
        auto* a = static_cast<ScriptArray*>(o);
        ScriptClass* e = a->GetElementClass();
        if (!e) return;
        // With 16-byte structure elements and reference offsets {0, 8}, the slots visited lie at
        // 0, 8, 16, 24 and so on from Data().
        for (int32_t i = 0; i < a->GetLength(); ++i) {
            char* element = a->Data() + uint64_t(i) * a->GetElementSize();
            if (!e->isValueType) visit(reinterpret_cast<ScriptObject**>(element), context);
            else
                for (uint32_t offset : e->referenceOffsets) visit(reinterpret_cast<ScriptObject**>(element + offset), context);
        }
        return;
    }
    // The offsets of a boxed value count from the value itself, not from the object header.
    if (k->isValueType) base = static_cast<char*>(UnboxAddress(o, k));
    for (uint32_t offset : k->referenceOffsets) visit(reinterpret_cast<ScriptObject**>(base + offset), context);
}
}  // namespace Orvex::Script
