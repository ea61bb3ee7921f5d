// Translations between the shell's terms and the engine's: text, and object references.
#pragma once
#include <string>

class Object;

// A UTF-8 copy; empty for no string or one that is not valid UTF-8.
std::string PlatformStringToEngineString(const std::string* platform);
// The platform string of UTF-8 text; empty for a null pointer or text that is not valid UTF-8.
std::string EngineTextToPlatformString(const char* text);
std::string EngineTextToPlatformString(const char* const* text);

// The loaded object, else the one the persistent manager loads; null when neither has it.
Object* InstanceIDToObject(int instanceID);
