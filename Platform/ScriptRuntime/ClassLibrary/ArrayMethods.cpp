/*
 * Copies, clears and clones arrays through their element class. Null arguments and bad ranges are
 * refused before anything is written. Elements then take one of three routes: raw bytes for plain
 * values, the class's own copy function for values that have one, and the array's reference store
 * for objects. The shorter copy and the clone both end in the one full copy routine.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ArrayMethods.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <cstring>
#include <memory>

namespace { namespace ORVEX_FILE_ID {
// An enum and its underlying integer (or two enums over the same one) share their element bytes,
// so their arrays copy into each other unchanged.
bool SameIntegerStorage(const ScriptClass* from, const ScriptClass* to) {
    // An enum over I4 pairs with an I4 array, but not with a U4 one, as the storage kinds differ.
    return (from->isEnum || to->isEnum) && from->isValueType && to->isValueType && from->StorageKind() == to->StorageKind();
}
}}  // namespace ::ORVEX_FILE_ID

namespace System {

void Array::RaiseNull(const char* parameter) {
    RaiseSystemException("ArgumentNullException", std::string("Argument cannot be null.\nParameter name: ") + parameter);
}
void Array::RaiseOutOfRange(const char* parameter) {
    RaiseSystemException("ArgumentOutOfRangeException", std::string("Argument is out of range.\nParameter name: ") + parameter);
}

void Array::Copy(const ScriptRef<ScriptArray>& sourceArray, const ScriptRef<ScriptArray>& destinationArray, int32_t length) {
    Copy(sourceArray, 0, destinationArray, 0, length);
}

void Array::Copy(const ScriptRef<ScriptArray>& sourceArray, int32_t sourceIndex, const ScriptRef<ScriptArray>& destinationArray,
                 int32_t destinationIndex, int32_t length) {
    if (!sourceArray) RaiseNull("sourceArray");
    if (!destinationArray) RaiseNull("destinationArray");
    if (sourceIndex < 0) RaiseOutOfRange("sourceIndex");
    if (destinationIndex < 0) RaiseOutOfRange("destinationIndex");
    if (length < 0) RaiseOutOfRange("length");
    // The sum is taken in 64 bits: an index of 2000000000 plus a length of 2000000000 would
    // overflow 32 bits and could pass the test.
    if (int64_t(sourceIndex) + length > sourceArray->GetLength())
        RaiseSystemException("ArgumentException", "length\nParameter name: sourceIndex + length > srcArray.Length");
    if (int64_t(destinationIndex) + length > destinationArray->GetLength())
        RaiseSystemException("ArgumentException", "length\nParameter name: destIndex + length > destArray.Length");
    ScriptClass* from = sourceArray->GetElementClass();
    ScriptClass* to = destinationArray->GetElementClass();
    if (from->isValueType || to->isValueType) {
        if (from != to && !ORVEX_FILE_ID::SameIntegerStorage(from, to))
            RaiseSystemException("ArrayTypeMismatchException", "Source array type cannot be assigned to destination array type.");
        // One size serves both sides, because the check above let through only equal element
        // storage.
        const size_t size = sourceArray->GetElementSize();
        char* target = destinationArray->Data() + uint64_t(destinationIndex) * size;
        const char* source = sourceArray->Data() + uint64_t(sourceIndex) * size;
        // Here memmove copes with overlap within one array.
        if (!from->copyValue) {
            std::memmove(target, source, size * size_t(length));
            return;
        }
        // Values that hold references copy through their class, in the direction overlap allows.
        const bool backwards = sourceArray.Object() == destinationArray.Object() && destinationIndex > sourceIndex;
        // Copying three elements from index 0 to 1 in one array runs i as 2, 1, 0, so each is read
        // before its slot is overwritten.
        for (int32_t n = 0; n < length; ++n) {
            const int32_t i = backwards ? length - 1 - n : n;
            from->copyValue(target + uint64_t(i) * size, source + uint64_t(i) * size);
        }
        return;
    }
    // References: checked and counted through the array's own store, via a snapshot for overlap.
    std::vector<ScriptRef<ScriptObject>> items;
    // The snapshot also holds a reference to each object, so none can die while its slot is being
    // overwritten.
    items.reserve(size_t(length));
    for (int32_t i = 0; i < length; ++i) items.push_back(sourceArray->GetReference(sourceIndex + i));
    for (int32_t i = 0; i < length; ++i) {
        // Checked one by one, so when the third element does not fit, the first two have already
        // been stored.
        if (!IsAssignable(to, items[size_t(i)].Object()))
            RaiseSystemException("InvalidCastException", "At least one element in the source array could not be cast down to the destination array type.");
        destinationArray->SetReference(destinationIndex + i, items[size_t(i)]);
    }
}

void Array::Clear(const ScriptRef<ScriptArray>& array, int32_t index, int32_t length) {
    if (!array) RaiseNull("array");
    if (index < 0 || length < 0 || int64_t(index) + length > array->GetLength())
        RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
    ScriptClass* k = array->GetElementClass();
    if (!k->isValueType) {
        for (int32_t i = 0; i < length; ++i) array->SetReference(index + i, nullptr);
        return;
    }
    const size_t size = array->GetElementSize();
    if (!k->copyValue) {
        // Values without a copy function take zero bytes as their default, and construct is not
        // called for them.
        std::memset(array->Data() + uint64_t(index) * size, 0, size * size_t(length));
        return;
    }
    // One default value is built, copied over each slot in the range and then destroyed.
    std::unique_ptr<uint64_t[]> fresh(new uint64_t[size / 8 + 1]());
    if (k->construct) k->construct(fresh.get());
    for (int32_t i = 0; i < length; ++i) k->copyValue(array->Data() + uint64_t(index + i) * size, fresh.get());
    if (k->destroyValue) k->destroyValue(fresh.get());
}

ScriptRef<ScriptArray> Array::Clone(const ScriptRef<ScriptArray>& array) {
    if (!array) Orvex::Script::ThrowNullReference();
    ScriptRef<ScriptArray> copy = ScriptArray::Create(array->GetElementClass(), array->GetLength());
    // Both arrays share class and length, so the range and type checks pass; referenced objects
    // are shared between the two, not duplicated.
    Copy(array, 0, copy, 0, array->GetLength());
    return copy;
}

}  // namespace System
