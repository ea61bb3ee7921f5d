// Internal calls of the managed BitStream: each value goes through the packer of the state
// message being written or read, in the direction the packer runs.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Network/NetworkScriptState.h"
#include "Runtime/Network/StatePacker.h"

namespace { namespace ORVEX_FILE_ID {

// The packer is looked up again on every call and not kept, because a stream has one only while a
// state message is being handled. Without one, the script gets an exception instead of a null
// dereference.
StatePacker& PackerOf(ScriptObject* self) {
    StatePacker* packer = GetBitStreamPacker(self);
    if (packer == nullptr) RaiseSystemException("NullReferenceException", "The BitStream is used outside OnSerializeNetworkView");
    return *packer;
}

}}  // namespace ::ORVEX_FILE_ID

// The managed bool arrives as a 32-bit integer and any nonzero value counts as true. It is stored
// back as exactly 0 or 1, so a 5 that goes in as true comes back as 1.
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::Serializeb", void, (ScriptObject* self, int32_t* value)) {
    bool flag = *value != 0;
    ORVEX_FILE_ID::PackerOf(self).Serialize(flag);
    *value = flag ? 1 : 0;
}
// A managed char is 16 bits wide; its low byte travels.
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::Serializec", void, (ScriptObject* self, uint16_t* value)) {
    // 0x20AC goes out as 0xAC. The way back passes through uint8_t because char may be signed:
    // widened directly, 0xAC would come back as 0xFFAC. The caller's value is overwritten when
    // writing too, so it loses its high byte there as well.
    char byte = char(*value & 0xFF);
    ORVEX_FILE_ID::PackerOf(self).Serialize(byte);
    *value = uint8_t(byte);
}
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::Serializei", void, (ScriptObject* self, int32_t* value)) {
    ORVEX_FILE_ID::PackerOf(self).Serialize(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::Serializef", void, (ScriptObject* self, float* value, float maxDelta)) {
    ORVEX_FILE_ID::PackerOf(self).Serialize(*value, maxDelta);
}
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::INTERNAL_CALL_Serializeq", void, (ScriptObject* self, Quaternionf* value, float maxDelta)) {
    ORVEX_FILE_ID::PackerOf(self).Serialize(*value, maxDelta);
}
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::INTERNAL_CALL_Serializev", void, (ScriptObject* self, Vector3f* value, float maxDelta)) {
    ORVEX_FILE_ID::PackerOf(self).Serialize(*value, maxDelta);
}
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::INTERNAL_CALL_Serializen", void, (ScriptObject* self, NetworkViewID* value)) {
    ORVEX_FILE_ID::PackerOf(self).Serialize(*value);
}
// Asking for the direction needs a packer too, so outside a state message this raises the same
// exception instead of answering false.
ORVEX_INTERNAL_CALL("OrvexEngine.BitStream::get_isReading", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::PackerOf(self).IsReading(); }
