#include "Classes/ShellConversions.h"

#include <cstdint>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/Utf8ToUtf16.h"

namespace { namespace ORVEX_FILE_ID {

bool IsValidUtf8(const std::string& text) {
    std::vector<uint16_t> units(text.size() + 1);
    const uint8_t* source = reinterpret_cast<const uint8_t*>(text.data());
    uint16_t* target = units.data();
    return Utf8ToUtf16(source, source + text.size(), target, units.data() + units.size(), false) == kUtf8ConversionOK;
}

std::string ValidOrEmpty(const std::string& text) { return IsValidUtf8(text) ? text : std::string(); }

}}  // namespace ::ORVEX_FILE_ID

std::string PlatformStringToEngineString(const std::string* platform) {
    return platform != nullptr ? ORVEX_FILE_ID::ValidOrEmpty(*platform) : std::string();
}

std::string EngineTextToPlatformString(const char* text) {
    return text != nullptr ? ORVEX_FILE_ID::ValidOrEmpty(text) : std::string();
}

std::string EngineTextToPlatformString(const char* const* text) {
    return text != nullptr ? EngineTextToPlatformString(*text) : std::string();
}

Object* InstanceIDToObject(int instanceID) { return ResolveInstanceID(instanceID); }
