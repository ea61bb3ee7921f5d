#include "Platform/Services/CloudStoreNatives.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/CloudStore.h"

namespace { namespace ORVEX_FILE_ID {

std::string Text(const char* text) { return text != nullptr ? text : ""; }

char* Copy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

bool Synchronize() { return GetCloudStore().Synchronize(); }
char* UbiquityIdentityToken() { return Copy(GetCloudStore().IdentityToken()); }
void RemoveObjectForKey(const char* key) { GetCloudStore().Remove(Text(key)); }
bool HasKey(const char* key) { return GetCloudStore().HasKey(Text(key)); }
char* StringForKey(const char* key) { return Copy(GetCloudStore().StringFor(Text(key))); }
char* AllKeys() { return Copy(GetCloudStore().KeysJson()); }
void RemoveAll() { GetCloudStore().RemoveAll(); }
void SetString(const char* value, const char* key) { GetCloudStore().SetString(Text(key), Text(value)); }
// No dictionary under the key: no text.
char* DictionaryForKey(const char* key) {
    std::string json;
    return GetCloudStore().DictionaryFor(Text(key), json) ? Copy(json) : nullptr;
}
void SetDictionary(const char* json, const char* key) { GetCloudStore().SetDictionary(Text(key), Text(json)); }
float DoubleForKey(const char* key) { return static_cast<float>(GetCloudStore().DoubleFor(Text(key))); }
void SetDouble(double value, const char* key) { GetCloudStore().SetDouble(Text(key), value); }
int32_t IntForKey(const char* key) { return static_cast<int32_t>(GetCloudStore().IntFor(Text(key))); }
void SetInt(int32_t value, const char* key) { GetCloudStore().SetInt(Text(key), value); }
bool BoolForKey(const char* key) { return GetCloudStore().BoolFor(Text(key)); }
void SetBool(bool value, const char* key) { GetCloudStore().SetBool(Text(key), value); }
bool DocumentStoreAvailable() { return GetCloudStore().DocumentsAvailable(); }
char* DocumentsDirectory() { return Copy(GetCloudStore().DocumentsFolder()); }
bool IsFileInCloud(const char* name) { return GetCloudStore().IsFileInCloud(Text(name)); }
bool IsFileDownloaded(const char* name) { return GetCloudStore().IsFileDownloaded(Text(name)); }
bool AddFile(const char* name) { return GetCloudStore().AddFile(Text(name)); }
bool EvictFile(const char* name) { return GetCloudStore().EvictFile(Text(name)); }

template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

}}  // namespace ::ORVEX_FILE_ID

void RegisterCloudStoreEntries() {
    using namespace ORVEX_FILE_ID;
    RegisterPluginEntry("_iCloudSynchronize", Entry(&Synchronize));
    RegisterPluginEntry("_iCloudUbiquityIdentityToken", Entry(&UbiquityIdentityToken));
    RegisterPluginEntry("_iCloudRemoveObjectForKey", Entry(&RemoveObjectForKey));
    RegisterPluginEntry("_iCloudHasKey", Entry(&HasKey));
    RegisterPluginEntry("_iCloudStringForKey", Entry(&StringForKey));
    RegisterPluginEntry("_iCloudAllKeys", Entry(&AllKeys));
    RegisterPluginEntry("_iCloudRemoveAll", Entry(&RemoveAll));
    RegisterPluginEntry("_iCloudSetString", Entry(&SetString));
    RegisterPluginEntry("_iCloudDictionaryForKey", Entry(&DictionaryForKey));
    RegisterPluginEntry("_iCloudSetDictionary", Entry(&SetDictionary));
    RegisterPluginEntry("_iCloudDoubleForKey", Entry(&DoubleForKey));
    RegisterPluginEntry("_iCloudSetDouble", Entry(&SetDouble));
    RegisterPluginEntry("_iCloudIntForKey", Entry(&IntForKey));
    RegisterPluginEntry("_iCloudSetInt", Entry(&SetInt));
    RegisterPluginEntry("_iCloudBoolForKey", Entry(&BoolForKey));
    RegisterPluginEntry("_iCloudSetBool", Entry(&SetBool));
    RegisterPluginEntry("_iCloudDocumentStoreAvailable", Entry(&DocumentStoreAvailable));
    RegisterPluginEntry("_iCloudDocumentsDirectory", Entry(&DocumentsDirectory));
    RegisterPluginEntry("_iCloudIsFileInCloud", Entry(&IsFileInCloud));
    RegisterPluginEntry("_iCloudIsFileDownloaded", Entry(&IsFileDownloaded));
    RegisterPluginEntry("_iCloudAddFile", Entry(&AddFile));
    RegisterPluginEntry("_iCloudEvictFile", Entry(&EvictFile));
}
