// The script runtime and the MonoManager with the field test assembly loaded, and the helpers the
// script-field tests share: instances, transfers into bytes and back, descriptions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Serialize/TypeTree.h"

class ScriptClass;

namespace OrvexTest {

// A new object of the class with its default constructor run.
ScriptRef<ScriptObject> NewConstructedScript(ScriptClass* klass);
template <class T>
ScriptRef<T> NewScript() {
    return ScriptRef<T>::FromObject(NewConstructedScript(T::StaticClass()).Object());
}

// The script fields of the object alone, written and read in memory (references as instance IDs).
std::vector<uint8_t> WriteScriptFields(ScriptObject* object);
// Whether the read stayed inside the bytes.
bool ReadScriptFields(ScriptObject* object, const std::vector<uint8_t>& bytes);
TypeTree DescribeScriptFields(ScriptObject* object);

// Little-endian expected bytes.
class Bytes {
public:
    Bytes& U32(uint32_t value);
    Bytes& F32(float value);
    Bytes& U8(uint8_t value);
    Bytes& Text(const std::string& text);   // count, bytes, alignment
    Bytes& Zeros(size_t count);
    Bytes& Align();
    const std::vector<uint8_t>& Get() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

}  // namespace OrvexTest
