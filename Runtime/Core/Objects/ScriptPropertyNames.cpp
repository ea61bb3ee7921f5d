#include "Runtime/Core/Objects/ScriptPropertyNames.h"

#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Shaders/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kStackNameLength = 256;

// Short plain-ASCII names, the common case, need no conversion and no heap.
bool IsShortAscii(const ScriptString& name) {
    if (name.GetLength() >= kStackNameLength) return false;
    for (int32_t i = 0; i < name.GetLength(); ++i)
        if (name.GetChars()[i] >= 128) return false;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

int32_t ScriptingStringToPropertyID(const ScriptString* name) {
    using namespace ORVEX_FILE_ID;
    if (name == nullptr) return -1;
    Quillet::FastPropertyName property;
    if (IsShortAscii(*name)) {
        char buffer[kStackNameLength];
        for (int32_t i = 0; i < name->GetLength(); ++i) buffer[i] = static_cast<char>(name->GetChars()[i]);
        buffer[name->GetLength()] = '\0';
        return property.Init(buffer);
    }
    const std::string utf8 = name->ToUtf8();
    return property.Init(utf8.c_str());
}
