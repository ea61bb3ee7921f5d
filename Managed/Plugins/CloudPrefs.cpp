/*
 * Keeps simple preference values in two places. A scalar write goes first to iCloudBinding and
 * then to PlayerPrefs, while a read asks iCloudBinding alone, so the local copy never answers a
 * getter here. Dictionaries pass through the JSON encoder on their way out. The public methods
 * begin with EnsureStaticFields, which settles the availability flag, but none of them tests that
 * flag before calling the binding; a caller whose behaviour depends on it has to ask
 * get_IsCloudAvailable.
 */
#include "Managed/Plugins/CloudPrefs.h"

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/Plugins/iCloudBinding.h"
#include "Managed/Plugins/Json.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::PlayerPrefs;

void CloudPrefs::EnsureStaticFields() {
    // The answer is stored once, so a document store that becomes available later does not change
    // the flag.
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { s_IsCloudAvailable = iCloudBinding::DocumentStoreAvailable(); });
}

bool CloudPrefs::get_IsCloudAvailable() {
    EnsureStaticFields();
    return s_IsCloudAvailable;
}

void CloudPrefs::SetInt(const Str& key, int32_t value) {
    EnsureStaticFields();
    iCloudBinding::SetInt(value, key);
    PlayerPrefs::SetInt(key, value);
}

void CloudPrefs::SetString(const Str& key, const Str& value) {
    EnsureStaticFields();
    // The binding takes the value before the key, PlayerPrefs the key before the value. Here both
    // are strings, so swapped arguments would still compile.
    iCloudBinding::SetString(value, key);
    PlayerPrefs::SetString(key, value);
}

void CloudPrefs::SetFloat(const Str& key, float value) {
    EnsureStaticFields();
    iCloudBinding::SetDouble(value, key);
    PlayerPrefs::SetFloat(key, value);
}

void CloudPrefs::SetBool(const Str& key, bool value) {
    EnsureStaticFields();
    iCloudBinding::SetBool(value, key);
    // GetBool does not read this integer back: it asks the binding, which was given the bool
    // itself.
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void CloudPrefs::SetDictionary(const Str& key, const ScriptRef<ScriptObject>& dictionary) {
    EnsureStaticFields();
    // A dictionary that does not encode (logged by the encoder) leaves the stored one whole.
    const Str json = Json::Encode(dictionary);
    if (json) iCloudBinding::SetDictionary(json, key);
}

int32_t CloudPrefs::GetInt(const Str& key) {
    EnsureStaticFields();
    return iCloudBinding::IntForKey(key);
}

CloudPrefs::Str CloudPrefs::GetString(const Str& key) {
    EnsureStaticFields();
    return iCloudBinding::StringForKey(key);
}

float CloudPrefs::GetFloat(const Str& key) {
    EnsureStaticFields();
    return iCloudBinding::DoubleForKey(key);
}

bool CloudPrefs::GetBool(const Str& key) {
    EnsureStaticFields();
    return iCloudBinding::BoolForKey(key);
}

ScriptRef<JsonDictionary> CloudPrefs::GetDictionary(const Str& key) {
    EnsureStaticFields();
    // SetDictionary sends JSON text, but the binding returns a JsonDictionary, so no decoding is
    // needed here.
    return iCloudBinding::DictionaryForKey(key);
}

bool CloudPrefs::HasKey(const Str& key) {
    EnsureStaticFields();
    return iCloudBinding::HasKey(key);
}

ScriptRef<JsonList> CloudPrefs::AllKeys() {
    EnsureStaticFields();
    return iCloudBinding::AllKeys();
}

bool CloudPrefs::Synchronize() {
    EnsureStaticFields();
    return iCloudBinding::Synchronize();
}

void CloudPrefs::RemoveKey(const Str& key) {
    EnsureStaticFields();
    // Removal covers both stores, as the scalar setters write to both; otherwise the local copy
    // would outlive the cloud value.
    iCloudBinding::RemoveObjectForKey(key);
    PlayerPrefs::DeleteKey(key);
}

void CloudPrefs::RemoveAll() {
    EnsureStaticFields();
    iCloudBinding::RemoveAll();
    // DeleteAll takes no key, so it is not confined to preferences written through this class:
    // values that other code keeps in PlayerPrefs go as well.
    PlayerPrefs::DeleteAll();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CloudPrefs, Plugins::kPluginsImage, "", "CloudPrefs") {
    c.field(ORVEX_FIELD(Private, s_IsCloudAvailable))
     .property("IsCloudAvailable", ORVEX_STATIC_METHOD(Public, get_IsCloudAvailable), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, SetInt), {"key", "value"}).method(ORVEX_STATIC_METHOD(Public, SetString), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, SetFloat), {"key", "value"}).method(ORVEX_STATIC_METHOD(Public, SetBool), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, SetDictionary), {"key", "dictionary"})
     .method(ORVEX_STATIC_METHOD(Public, GetInt), {"key"}).method(ORVEX_STATIC_METHOD(Public, GetString), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetFloat), {"key"}).method(ORVEX_STATIC_METHOD(Public, GetBool), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetDictionary), {"key"}).method(ORVEX_STATIC_METHOD(Public, HasKey), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, AllKeys)).method(ORVEX_STATIC_METHOD(Public, Synchronize))
     .method(ORVEX_STATIC_METHOD(Public, RemoveKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, RemoveAll));
}
