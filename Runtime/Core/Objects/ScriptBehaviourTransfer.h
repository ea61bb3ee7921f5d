// The serialized layout of a script behaviour: the behaviour's fields, the script reference, the
// name, then the fields of the script instance when it has one. A script behaviour class calls
// this from its Transfer and offers:
//     PPtr<Script> GetScript() const;            void SetScript(const PPtr<Script>& script);
//     std::string& GetNameField();                bool HasScriptInstance() const;
//     template <class T> void TransferScriptInstance(T& transfer);
// SetScript applies a read or remapped reference (it may rebuild the instance, so the instance
// is asked for only afterwards).
#pragma once
#include <string>

#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions.h"

template <class ScriptBehaviour, class TransferFunction>
void TransferScriptBehaviour(ScriptBehaviour& behaviour, TransferFunction& transfer) {
    behaviour.Behaviour::Transfer(transfer);
    auto script = behaviour.GetScript();
    transfer.Transfer(script, "m_Script", 0);
    transfer.Transfer(behaviour.GetNameField(), "m_Name", 1);
    if constexpr (TransferFunction::IsReading()) {
        behaviour.SetScript(script);
    } else if constexpr (TransferFunction::IsRemapPPtrTransfer()) {
        if (transfer.IsWriteBack()) behaviour.SetScript(script);
    }
    if (behaviour.HasScriptInstance()) behaviour.TransferScriptInstance(transfer);
}
