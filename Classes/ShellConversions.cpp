/*
 * Thin adapters that pass text and instance IDs from the shell to the engine's and platform's own
 * conversion functions.
 */
#include "Classes/ShellConversions.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/StringUtilities.h"

std::string PlatformStringToEngineString(const DeviceString* platform) { return CFStringToString(platform); }

DeviceString EngineTextToPlatformString(const char* text) { return DeviceString::FromUTF8(text); }

DeviceString EngineTextToPlatformString(const char* const* text) {
    // Only the outer pointer is checked here; the inner one goes to the overload above.
    return text != nullptr ? EngineTextToPlatformString(*text) : DeviceString();
}

Object* InstanceIDToObject(int instanceID) { return ResolveInstanceID(instanceID); }
