// Thin calls into the cloud store plugin's native entries, made only on the iOS player; anywhere
// else each answers its neutral value without calling native code.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonDictionary;
class JsonList;

class iCloudBinding final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(iCloudBinding);
public:
    using Str = ScriptRef<ScriptString>;

    static bool Synchronize();
    static Str UbiquityIdentityToken();
    static void RemoveObjectForKey(const Str& key);
    static bool HasKey(const Str& key);
    static Str StringForKey(const Str& key);
    // The plugin's JSON array; null when it does not decode.
    static ScriptRef<JsonList> AllKeys();
    static void RemoveAll();
    static void SetString(const Str& value, const Str& key);
    // The plugin's JSON object; null when it does not decode.
    static ScriptRef<JsonDictionary> DictionaryForKey(const Str& key);
    static void SetDictionary(const Str& json, const Str& key);
    static float DoubleForKey(const Str& key);
    static void SetDouble(double value, const Str& key);
    static int32_t IntForKey(const Str& key);
    static void SetInt(int32_t value, const Str& key);
    static bool BoolForKey(const Str& key);
    static void SetBool(bool value, const Str& key);
    static bool DocumentStoreAvailable();
    static Str DocumentsDirectory();
    static bool IsFileInCloud(const Str& filename);
    static bool IsFileDownloaded(const Str& filename);
    static bool AddFile(const Str& filename);
    static bool EvictFile(const Str& filename);
};

}  // namespace Plugins
