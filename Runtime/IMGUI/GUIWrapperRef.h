// The native record a managed GUI wrapper keeps the address of in its field "m_Ptr".
#pragma once
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"

// Null for a null wrapper or one without a record.
template <class T>
T* GetWrappedPtr(ScriptObject* wrapper) {
    ScriptField* field = wrapper ? wrapper->GetClass()->FindField("m_Ptr") : nullptr;
    return field ? *static_cast<T**>(FieldAddress(wrapper, *field)) : nullptr;
}

// An empty wrapper raises NullReferenceException "GetRef".
template <class T>
T& GetWrappedRef(ScriptObject* wrapper) {
    T* native = GetWrappedPtr<T>(wrapper);
    if (!native) RaiseSystemException("NullReferenceException", "GetRef");
    return *native;
}
