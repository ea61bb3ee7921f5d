// The persistent, typed key-value preferences of the game. Every "@" in a key reads as "_".
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {

// Static access to one shared store, with no state in the class itself. A public setter raises
// PreferencesStoreException when the store refuses the value, so a normal return means that it was
// accepted.
class PlayerPrefs final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PlayerPrefs);
public:
    static void SetInt(const ScriptRef<ScriptString>& key, int32_t value);
    // The caller's default goes to the engine with the key, so pick a value that can't be mistaken
    // for a stored one.
    static int32_t GetInt(const ScriptRef<ScriptString>& key, int32_t defaultValue);
    static int32_t GetInt(const ScriptRef<ScriptString>& key);
    static void SetFloat(const ScriptRef<ScriptString>& key, float value);
    static float GetFloat(const ScriptRef<ScriptString>& key, float defaultValue);
    static void SetString(const ScriptRef<ScriptString>& key, const ScriptRef<ScriptString>& value);
    static ScriptRef<ScriptString> GetString(const ScriptRef<ScriptString>& key, const ScriptRef<ScriptString>& defaultValue);
    static ScriptRef<ScriptString> GetString(const ScriptRef<ScriptString>& key);
    static bool HasKey(const ScriptRef<ScriptString>& key);
    static void DeleteKey(const ScriptRef<ScriptString>& key);
    static void DeleteAll();
    // Writes the store to the device's storage now.
    static void Save();

private:
    // The TrySet methods report a refusal as false and raise nothing; a caller that uses them
    // directly must check the result.
    static bool TrySetInt(const ScriptRef<ScriptString>& key, int32_t value);
    static bool TrySetFloat(const ScriptRef<ScriptString>& key, float value);
    static bool TrySetSetString(const ScriptRef<ScriptString>& key, const ScriptRef<ScriptString>& value);
};

}  // namespace OrvexEngine
