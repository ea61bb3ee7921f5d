// Translations between the shell's terms and the engine's: text, and object references.
#pragma once
#include <string>

#include "Platform/Device/DeviceString.h"

class Object;

// A UTF-8 copy; empty for no string or one without a UTF-8 form.
std::string PlatformStringToEngineString(const DeviceString* platform);
// The platform string of UTF-8 text; the empty string for a null pointer or text that is not
// valid UTF-8.
DeviceString EngineTextToPlatformString(const char* text);
DeviceString EngineTextToPlatformString(const char* const* text);

// The loaded object, else the one the persistent manager loads; null when neither has it.
Object* InstanceIDToObject(int instanceID);
