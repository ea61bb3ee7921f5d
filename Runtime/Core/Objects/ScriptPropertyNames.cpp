/*
 * Converts a script string to char text and hands it to a function installed at run time, which
 * answers the property ID; until one is installed, each request answers -1.
 */
#include "Runtime/Core/Objects/ScriptPropertyNames.h"

#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kStackNameLength = 256;
PropertyNameToID s_Resolve = nullptr;

// Short plain-ASCII names, the common case, need no conversion and no heap.
bool IsShortAscii(const ScriptString& name) {
    // The limit leaves room for the terminator: 255 characters still fit the 256-byte buffer, 256
    // take the heap string.
    if (name.GetLength() >= kStackNameLength) return false;
    for (int32_t i = 0; i < name.GetLength(); ++i)
        if (name.GetChars()[i] >= 128) return false;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

int32_t ScriptingStringToPropertyID(const ScriptString* name) {
    using namespace ORVEX_FILE_ID;
    if (name == nullptr || s_Resolve == nullptr) return -1;
    if (IsShortAscii(*name)) {
        char buffer[kStackNameLength];
        for (int32_t i = 0; i < name->GetLength(); ++i) buffer[i] = static_cast<char>(name->GetChars()[i]);
        buffer[name->GetLength()] = '\0';
        return s_Resolve(buffer);
    }
    // The text ends with this call, as the stack buffer does, so a resolver that keeps a name must
    // copy it.
    const std::string utf8 = name->ToUtf8();
    return s_Resolve(utf8.c_str());
}

void SetPropertyNameResolver(PropertyNameToID resolve) { ORVEX_FILE_ID::s_Resolve = resolve; }
