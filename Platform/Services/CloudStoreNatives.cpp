/*
 * Adapts the script plugin's C entries to the process's one CloudStore. A call takes its C strings
 * through PluginText, makes a single call on GetCloudStore() and hands text back through
 * PluginCopy; no state is kept here, so every result is the store's own. The adapters have
 * internal linkage and are reached through the name table that RegisterCloudStoreEntries fills,
 * which has to happen before a script can bind to them.
 */
#include "Platform/Services/CloudStoreNatives.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/PluginStrings.h"
#include "Platform/Services/CloudStore.h"

namespace { namespace ORVEX_FILE_ID {

bool Synchronize() { return GetCloudStore().Synchronize(); }
// The store answers with a temporary std::string that dies at the end of this statement, so the
// script gets a copy and never a pointer into it.
char* UbiquityIdentityToken() { return PluginCopy(GetCloudStore().IdentityToken()); }
void RemoveObjectForKey(const char* key) { GetCloudStore().Remove(PluginText(key)); }
bool HasKey(const char* key) { return GetCloudStore().HasKey(PluginText(key)); }
char* StringForKey(const char* key) { return PluginCopy(GetCloudStore().StringFor(PluginText(key))); }
char* AllKeys() { return PluginCopy(GetCloudStore().KeysJson()); }
void RemoveAll() { GetCloudStore().RemoveAll(); }
// The entry takes the value first and the key second, the store the other way round. Both are
// plain char pointers, so the compiler would accept a swap: SetString("blue", "color") has to
// store "blue" under "color".
void SetString(const char* value, const char* key) { GetCloudStore().SetString(PluginText(key), PluginText(value)); }
// No dictionary under the key: no text.
char* DictionaryForKey(const char* key) {
    // Read only when the store answers true, which keeps a missing dictionary (null) apart from
    // stored text.
    std::string json;
    return GetCloudStore().DictionaryFor(PluginText(key), json) ? PluginCopy(json) : nullptr;
}
// Value before key here too, as in SetString.
void SetDictionary(const char* json, const char* key) { GetCloudStore().SetDictionary(PluginText(key), PluginText(json)); }
// Reads come back as float although SetDouble takes a double, so about seven digits survive:
// 16777217 reads as 16777216.
float DoubleForKey(const char* key) { return static_cast<float>(GetCloudStore().DoubleFor(PluginText(key))); }
void SetDouble(double value, const char* key) { GetCloudStore().SetDouble(PluginText(key), value); }
// A stored value beyond the entry's 32 bits reads as the nearest end, not as its low bits.
int32_t IntForKey(const char* key) { return int32_t(std::clamp<int64_t>(GetCloudStore().IntFor(PluginText(key)), INT32_MIN, INT32_MAX)); }
void SetInt(int32_t value, const char* key) { GetCloudStore().SetInt(PluginText(key), value); }
bool BoolForKey(const char* key) { return GetCloudStore().BoolFor(PluginText(key)); }
void SetBool(bool value, const char* key) { GetCloudStore().SetBool(PluginText(key), value); }
bool DocumentStoreAvailable() { return GetCloudStore().DocumentsAvailable(); }
char* DocumentsDirectory() { return PluginCopy(GetCloudStore().DocumentsFolder()); }
bool IsFileInCloud(const char* name) { return GetCloudStore().IsFileInCloud(PluginText(name)); }
bool IsFileDownloaded(const char* name) { return GetCloudStore().IsFileDownloaded(PluginText(name)); }
bool AddFile(const char* name) { return GetCloudStore().AddFile(PluginText(name)); }
bool EvictFile(const char* name) { return GetCloudStore().EvictFile(PluginText(name)); }

// The table holds one pointer type for functions of many signatures. The cast drops the signature,
// so a caller must cast back to the exact one, and a changed parameter above needs the same change
// on the script side.
template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

}}  // namespace ::ORVEX_FILE_ID

void RegisterCloudStoreEntries() {
    using namespace ORVEX_FILE_ID;
    // The quoted name is what a script binds to; the adapter's own name is free to change.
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
