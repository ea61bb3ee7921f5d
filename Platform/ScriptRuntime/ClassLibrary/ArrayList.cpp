/*
 * Stores references in a managed array that is replaced by a larger one when full, with the size
 * kept apart from the capacity. Each change raises a version number, and an iterator compares it
 * with the one it started from, so a walk stops at its next step after a change.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {

int32_t ArrayList::Add(const ScriptRef<ScriptObject>& value) {
    EnsureCapacity(_size + 1);
    Slot(_size) = value;
    ++_version;
    return _size++;
}

ScriptRef<ScriptObject> ArrayList::get_Item(int32_t index) {
    CheckIndex(index, _size);
    return Slot(index);
}

void ArrayList::set_Item(int32_t index, const ScriptRef<ScriptObject>& value) {
    CheckIndex(index, _size);
    Slot(index) = value;
    ++_version;
}

void ArrayList::Insert(int32_t index, const ScriptRef<ScriptObject>& value) {
    // One past the last element is allowed, which makes Insert at the size an append.
    CheckIndex(index, _size + 1);
    EnsureCapacity(_size + 1);
    // Shifts from the end down, so no element is overwritten before it is moved.
    for (int32_t i = _size; i > index; --i) Slot(i) = Slot(i - 1);
    Slot(index) = value;
    ++_size;
    ++_version;
}

void ArrayList::RemoveAt(int32_t index) {
    CheckIndex(index, _size);
    for (int32_t i = index; i + 1 < _size; ++i) Slot(i) = Slot(i + 1);
    // Clearing the vacated slot drops the list's reference, which would otherwise keep the object
    // alive.
    Slot(--_size) = nullptr;
    ++_version;
}

void ArrayList::Remove(const ScriptRef<ScriptObject>& value) {
    const int32_t index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
}

int32_t ArrayList::IndexOf(const ScriptRef<ScriptObject>& value) {
    for (int32_t i = 0; i < _size; ++i)
        if (ScriptObjectEquals(Slot(i).Object(), value.Object())) return i;
    return -1;
}

void ArrayList::Clear() {
    for (int32_t i = 0; i < _size; ++i) Slot(i) = nullptr;
    _size = 0;
    ++_version;
}

void ArrayList::Iterator::Check() const {
    if (m_Version != m_List->_version)
        RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}

void ArrayList::CheckIndex(int32_t index, int32_t limit) const {
    if (index < 0 || index >= limit) RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: index");
}

void ArrayList::EnsureCapacity(int32_t needed) {
    const int32_t capacity = _items ? _items->GetLength() : 0;
    if (needed <= capacity) return;
    // Capacity runs 4, 8, 16 and so on; one doubling is enough because callers ask for a single
    // extra slot.
    const int64_t grown = capacity == 0 ? 4 : int64_t(capacity) * 2;
    if (grown > INT32_MAX) throw std::bad_alloc();
    ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::Object), static_cast<int32_t>(grown));
    auto* slots = reinterpret_cast<ScriptRef<ScriptObject>*>(items->Data());
    for (int32_t i = 0; i < _size; ++i) slots[i] = Slot(i);
    // Replaced last, since Slot reads through the old array during the copy.
    _items = items;
}

}  // namespace System

ORVEX_REGISTER(System::ArrayList, kCoreLibraryImage, "System.Collections", "ArrayList") {
    c.field(ORVEX_FIELD(Private, _items)).field(ORVEX_FIELD(Private, _size)).field(ORVEX_FIELD(Private, _version))
     .method(ORVEX_METHOD(Public, get_Count));
}
