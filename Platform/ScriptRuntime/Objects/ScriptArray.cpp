#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

#include <mutex>
#include <unordered_map>

namespace { namespace ORVEX_FILE_ID {

void* ConstructArray(void* memory) { return static_cast<ScriptObject*>(new (memory) ScriptArray); }

bool IsReferenceClass(const ScriptClass* k) { return !k->isValueType; }

}}  // namespace ::ORVEX_FILE_ID

ScriptClass* ScriptArray::ClassOf(ScriptClass* elementClass) {
    static std::mutex mutex;
    static std::unordered_map<ScriptClass*, ScriptClass*> classes;
    std::lock_guard<std::mutex> lock(mutex);
    ScriptClass*& k = classes[elementClass];
    if (!k) {
        k = &elementClass->image->AddClass(elementClass->nameSpace, elementClass->name + "[]");
        k->kind = ScriptKind::Array;
        k->parent = ScriptArray::StaticClass();
        k->elementClass = elementClass;
        k->alignment = 16;
    }
    return k;
}

ScriptRef<ScriptArray> ScriptArray::Create(ScriptClass* elementClass, int32_t length) {
    using namespace ORVEX_FILE_ID;
    if (length < 0) RaiseSystemException("OverflowException", "Number overflow.");
    const uint64_t elementSize = IsReferenceClass(elementClass) ? sizeof(void*) : elementClass->valueSize;
    const uint64_t bytes = kArrayHeaderSize + elementSize * uint64_t(length);
    if (bytes > (uint64_t(1) << 40)) throw std::bad_alloc();
    auto* a = static_cast<ScriptArray*>(Orvex::Script::AllocateObject(ClassOf(elementClass), size_t(bytes), &ConstructArray));
    a->m_ElementClass = elementClass;
    a->m_Length = length;
    a->m_ElementSize = static_cast<uint32_t>(elementSize);
    if (elementClass->isValueType && elementClass->construct)
        for (int32_t i = 0; i < length; ++i) elementClass->construct(a->Data() + uint64_t(i) * elementSize);
    return ScriptRef<ScriptArray>::FromObject(a);
}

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

void* ScriptArray::ElementAddress(int32_t index) {
    if (index < 0 || index >= m_Length) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
    return Data() + uint64_t(index) * m_ElementSize;
}

ScriptRef<ScriptObject> ScriptArray::GetReference(int32_t index) {
    return ScriptRef<ScriptObject>::FromObject(*static_cast<ScriptObject**>(ElementAddress(index)));
}

void ScriptArray::SetReference(int32_t index, const ScriptRef<ScriptObject>& value) {
    auto& slot = *static_cast<ScriptRef<ScriptObject>*>(ElementAddress(index));
    if (!IsAssignable(m_ElementClass, value.Object()))
        RaiseSystemException("ArrayTypeMismatchException", "Attempted to access an element as a type incompatible with the array.");
    slot = value;
}

ORVEX_REGISTER(ScriptArray, kCoreLibraryImage, "System", "Array") {}

namespace Orvex::Script {
void ForEachReferenceSlot(ScriptObject* o, void (*visit)(ScriptObject** slot, void* context), void* context) {
    ScriptClass* k = o->GetClass();
    char* base = reinterpret_cast<char*>(o);
    if (k->kind == ScriptKind::Array) {
        auto* a = static_cast<ScriptArray*>(o);
        ScriptClass* e = a->GetElementClass();
        if (!e) return;
        for (int32_t i = 0; i < a->GetLength(); ++i) {
            char* element = a->Data() + uint64_t(i) * a->GetElementSize();
            if (!e->isValueType) visit(reinterpret_cast<ScriptObject**>(element), context);
            else
                for (uint32_t offset : e->referenceOffsets) visit(reinterpret_cast<ScriptObject**>(element + offset), context);
        }
        return;
    }
    if (k->isValueType) base = static_cast<char*>(UnboxAddress(o, k));
    for (uint32_t offset : k->referenceOffsets) visit(reinterpret_cast<ScriptObject**>(base + offset), context);
}
}  // namespace Orvex::Script
