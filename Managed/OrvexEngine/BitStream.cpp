/*
 * Moves single values between a script and a network stream. Each overload hands the engine a
 * pointer to the value, which is read when the stream is writing and overwritten when it is
 * reading, so one script routine serves both directions. Types the engine call does not take
 * directly go through a local copy.
 */
#include "Managed/OrvexEngine/BitStream.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void BitStream::Serialize(bool& value) {
    // The engine call works on a 32-bit integer, so a bool's own address would be too small for
    // it. Afterwards any non-zero flag counts as true.
    int32_t flag = value ? 1 : 0;
    ORVEX_ICALL("OrvexEngine.BitStream::Serializeb", void(ScriptObject*, int32_t*))(this, &flag);
    value = flag != 0;
}
void BitStream::Serialize(char16_t& value) {
    uint16_t code = uint16_t(value);
    ORVEX_ICALL("OrvexEngine.BitStream::Serializec", void(ScriptObject*, uint16_t*))(this, &code);
    value = char16_t(code);
}
void BitStream::Serialize(int32_t& value) { ORVEX_ICALL("OrvexEngine.BitStream::Serializei", void(ScriptObject*, int32_t*))(this, &value); }
void BitStream::Serialize(float& value, float maxDelta) {
    ORVEX_ICALL("OrvexEngine.BitStream::Serializef", void(ScriptObject*, float*, float))(this, &value, maxDelta);
}
void BitStream::Serialize(Quaternion& value, float maxDelta) {
    ORVEX_ICALL("OrvexEngine.BitStream::INTERNAL_CALL_Serializeq", void(ScriptObject*, Quaternion*, float))(this, &value, maxDelta);
}
void BitStream::Serialize(Vector3& value, float maxDelta) {
    ORVEX_ICALL("OrvexEngine.BitStream::INTERNAL_CALL_Serializev", void(ScriptObject*, Vector3*, float))(this, &value, maxDelta);
}
// A player is sent as its index alone, through the integer overload.
void BitStream::Serialize(NetworkPlayer& value) { Serialize(value.index); }
void BitStream::Serialize(NetworkViewID& value) {
    ORVEX_ICALL("OrvexEngine.BitStream::INTERNAL_CALL_Serializen", void(ScriptObject*, NetworkViewID*))(this, &value);
}
bool BitStream::get_isReading() { return ORVEX_ICALL("OrvexEngine.BitStream::get_isReading", bool(ScriptObject*))(this); }
// Derived from get_isReading, so exactly one of the two is true at a time.
bool BitStream::get_isWriting() { return !get_isReading(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::BitStream, kEngineImage, "OrvexEngine", "BitStream") {
    c.field(ORVEX_FIELD(Private, m_Ptr))
     .property("isReading", ORVEX_METHOD(Public, get_isReading), kNoAccessor)
     .property("isWriting", ORVEX_METHOD(Public, get_isWriting), kNoAccessor);
}
