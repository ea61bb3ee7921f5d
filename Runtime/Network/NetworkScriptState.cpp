/*
 * Lets a script's own method read or write a view's state by wrapping the native packer in a
 * managed stream object. SerializeScriptState stores the packer's address in the stream's m_Ptr
 * field, invokes the method and then clears the field. GetBitStreamPacker goes the other way, from
 * a stream to its packer, and gives null for a null stream or a class without that field.
 */
#include "Runtime/Network/NetworkScriptState.h"

#include <cstring>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Network/NetworkCallInvocation.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/StatePacker.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kPackerField = "m_Ptr";

void SetPacker(ScriptObject* stream, StatePacker* packer) {
    // The field holds the raw pointer bytes, so GetBitStreamPacker must read it at the same width.
    if (const ScriptField* field = stream->GetClass()->FindField(kPackerField)) std::memcpy(FieldAddress(stream, *field), &packer, sizeof(packer));
}

}}  // namespace ::ORVEX_FILE_ID

StatePacker* GetBitStreamPacker(ScriptObject* stream) {
    const ScriptField* field = stream != nullptr ? stream->GetClass()->FindField(ORVEX_FILE_ID::kPackerField) : nullptr;
    StatePacker* packer = nullptr;
    if (field != nullptr) std::memcpy(&packer, FieldAddress(stream, *field), sizeof(packer));
    return packer;
}

void SerializeScriptState(MonoBehaviour& behaviour, StatePacker& packer, const NetworkMessageInfo& info) {
    if (behaviour.GetGameObjectPtr() == nullptr || !behaviour.GetGameObject().IsActive()) return;
    const ScriptingMethod* method = behaviour.GetMethod(kOnSerializeNetworkView);
    ScriptClass* streamClass = const_cast<ScriptClass*>(GetCommonScriptingClasses().Class(kCommonBitStream));
    if (method == nullptr || streamClass == nullptr) return;
    ScriptRef<ScriptObject> stream = CreateScriptingObject(streamClass);
    if (!stream) return;
    ORVEX_FILE_ID::SetPacker(stream.Object(), &packer);
    // The method receives an address it could write through, so it gets a copy and the caller's
    // info stays unchanged.
    NetworkMessageInfo copy = info;
    void* arguments[2] = {stream.Object(), &copy};
    ScriptRef<ScriptObject> result;
    InvokeScriptMethod(behaviour, *method, arguments, &result);
    // The stream may outlive the call in a script's hands: it no longer reaches the packer.
    ORVEX_FILE_ID::SetPacker(stream.Object(), nullptr);
}
