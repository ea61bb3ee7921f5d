// Preferences mirrored to the cloud: writes go to the cloud store and the player preferences,
// reads come from the cloud only.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonDictionary;
class JsonList;

class CloudPrefs final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CloudPrefs);
public:
    using Str = ScriptRef<ScriptString>;

    // The document store's availability, fixed at first use.
    static bool get_IsCloudAvailable();

    static void SetInt(const Str& key, int32_t value);
    static void SetString(const Str& key, const Str& value);
    static void SetFloat(const Str& key, float value);
    // The preferences keep 1 or 0.
    static void SetBool(const Str& key, bool value);
    // The cloud only.
    static void SetDictionary(const Str& key, const ScriptRef<ScriptObject>& dictionary);
    static int32_t GetInt(const Str& key);
    static Str GetString(const Str& key);
    static float GetFloat(const Str& key);
    static bool GetBool(const Str& key);
    static ScriptRef<JsonDictionary> GetDictionary(const Str& key);
    static bool HasKey(const Str& key);
    static ScriptRef<JsonList> AllKeys();
    static bool Synchronize();
    static void RemoveKey(const Str& key);
    static void RemoveAll();

    static inline bool s_IsCloudAvailable;

private:
    static void EnsureStaticFields();
};

}  // namespace Plugins
