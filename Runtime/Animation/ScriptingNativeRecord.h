// The address of an engine record (a state, a curve, an event) that a managed handle object keeps
// in one pointer field, declared by the handle class itself or by one of its bases.
#pragma once

class ScriptObject;

// The record field of the managed AnimationEvent.
inline constexpr const char* kAnimationEventRecordField = "nativeEvent";

// Null for a null object or a class without the field.
void** FindNativeRecordSlot(ScriptObject* object, const char* fieldName = "m_Ptr");

// The record of "m_Ptr", or a null-reference exception with the message "GetRef" without one.
void* NativeRecordOrThrowUntyped(ScriptObject* object);
template <class T>
T& NativeRecordOrThrow(ScriptObject* object) {
    return *static_cast<T*>(NativeRecordOrThrowUntyped(object));
}
