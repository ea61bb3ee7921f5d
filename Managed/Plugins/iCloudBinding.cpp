/*
 * Passes key-value and document calls for iCloud to native plugin functions when running as an
 * iPhone player. Each method first asks OnDevice; elsewhere the plugin is not called and the
 * method does nothing or returns an empty, zero or false answer. Managed strings go out as UTF-8,
 * and text comes back through TakePluginString, with lists and dictionaries then parsed from JSON.
 * The class keeps no state of its own, so its methods need no order among themselves.
 */
#include "Managed/Plugins/iCloudBinding.h"

#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/JsonConversions.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Key = const char*;

// Each entry pairs a native function name with the signature it is called through. Both have to
// agree with the plugin, because the compiler cannot check a function that is known only by its
// name.
PluginEntry<bool()> s_Synchronize("_iCloudSynchronize");
PluginEntry<char*()> s_UbiquityIdentityToken("_iCloudUbiquityIdentityToken");
PluginEntry<void(Key)> s_RemoveObjectForKey("_iCloudRemoveObjectForKey");
PluginEntry<bool(Key)> s_HasKey("_iCloudHasKey");
PluginEntry<char*(Key)> s_StringForKey("_iCloudStringForKey");
PluginEntry<char*()> s_AllKeys("_iCloudAllKeys");
PluginEntry<void()> s_RemoveAll("_iCloudRemoveAll");
// In the setters the value comes before the key. Here and in s_SetDictionary both are plain
// character pointers, so swapped arguments would still compile.
PluginEntry<void(const char*, Key)> s_SetString("_iCloudSetString");
PluginEntry<char*(Key)> s_DictionaryForKey("_iCloudDictionaryForKey");
PluginEntry<void(const char*, Key)> s_SetDictionary("_iCloudSetDictionary");
PluginEntry<float(Key)> s_DoubleForKey("_iCloudDoubleForKey");
PluginEntry<void(double, Key)> s_SetDouble("_iCloudSetDouble");
PluginEntry<int32_t(Key)> s_IntForKey("_iCloudIntForKey");
PluginEntry<void(int32_t, Key)> s_SetInt("_iCloudSetInt");
PluginEntry<bool(Key)> s_BoolForKey("_iCloudBoolForKey");
PluginEntry<void(bool, Key)> s_SetBool("_iCloudSetBool");
PluginEntry<bool()> s_DocumentStoreAvailable("_iCloudDocumentStoreAvailable");
PluginEntry<char*()> s_DocumentsDirectory("_iCloudDocumentsDirectory");
PluginEntry<bool(const char*)> s_IsFileInCloud("_iCloudIsFileInCloud");
PluginEntry<bool(const char*)> s_IsFileDownloaded("_iCloudIsFileDownloaded");
PluginEntry<bool(const char*)> s_AddFile("_iCloudAddFile");
PluginEntry<bool(const char*)> s_EvictFile("_iCloudEvictFile");

// Tested at run time on each call. The callers place it before && or ?: so that an entry's Get()
// is not reached on other platforms.
bool OnDevice() { return OrvexEngine::Application::get_platform() == OrvexEngine::PlatformCode::IPhonePlayer; }

// The plugin's answer as a managed string, "" for none.
ScriptRef<ScriptString> Answer(char* text) {
    // Replaces a null reference, so callers of the string getters need no null check.
    ScriptRef<ScriptString> answer = TakePluginString(text);
    return answer ? answer : ScriptRef<ScriptString>(System::String::get_Empty());
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;

// False means either that the platform has no plugin call or that the plugin itself answered
// false; the other boolean methods share this double meaning.
bool iCloudBinding::Synchronize() { return OnDevice() && s_Synchronize.Get()(); }

iCloudBinding::Str iCloudBinding::UbiquityIdentityToken() {
    return OnDevice() ? Answer(s_UbiquityIdentityToken.Get()()) : System::String::get_Empty();
}

void iCloudBinding::RemoveObjectForKey(const Str& key) {
    // The UTF-8 text lives until the end of this statement, which covers the native call. Keeping
    // only the pointer in a variable for a later call would leave it dangling.
    if (OnDevice()) s_RemoveObjectForKey.Get()(ToUtf8(key).c_str());
}

bool iCloudBinding::HasKey(const Str& key) { return OnDevice() && s_HasKey.Get()(ToUtf8(key).c_str()); }

// An empty result can also mean that there is no answer or that the platform is another one;
// HasKey asks about the key itself.
iCloudBinding::Str iCloudBinding::StringForKey(const Str& key) {
    return OnDevice() ? Answer(s_StringForKey.Get()(ToUtf8(key).c_str())) : System::String::get_Empty();
}

ScriptRef<JsonList> iCloudBinding::AllKeys() {
    // A new list for each call, so a caller may change it without affecting others.
    if (!OnDevice()) return New<JsonList>();
    // The text is handed on without passing through Answer, so a missing one reaches the
    // conversion as null and not as an empty string.
    return JsonConversions::ListFromJson(TakePluginString(s_AllKeys.Get()()));
}

void iCloudBinding::RemoveAll() {
    if (OnDevice()) s_RemoveAll.Get()();
}

void iCloudBinding::SetString(const Str& value, const Str& key) {
    if (OnDevice()) s_SetString.Get()(ToUtf8(value).c_str(), ToUtf8(key).c_str());
}

// Returns a parsed dictionary, whereas SetDictionary takes JSON text, so a caller that changes the
// result has to serialize it before storing it again.
ScriptRef<JsonDictionary> iCloudBinding::DictionaryForKey(const Str& key) {
    if (!OnDevice()) return New<JsonDictionary>();
    return JsonConversions::DictionaryFromJson(TakePluginString(s_DictionaryForKey.Get()(ToUtf8(key).c_str())));
}

void iCloudBinding::SetDictionary(const Str& json, const Str& key) {
    if (OnDevice()) s_SetDictionary.Get()(ToUtf8(json).c_str(), ToUtf8(key).c_str());
}

// The answer passes through a float, so a value given to SetDouble comes back with float precision
// at most: 0.1 widened to double again is about 0.1000000015.
float iCloudBinding::DoubleForKey(const Str& key) { return OnDevice() ? s_DoubleForKey.Get()(ToUtf8(key).c_str()) : 0.0f; }

void iCloudBinding::SetDouble(double value, const Str& key) {
    if (OnDevice()) s_SetDouble.Get()(value, ToUtf8(key).c_str());
}

// Zero is also the answer on other platforms, so it does not prove that a zero was stored.
int32_t iCloudBinding::IntForKey(const Str& key) { return OnDevice() ? s_IntForKey.Get()(ToUtf8(key).c_str()) : 0; }

// Like the other setters it returns nothing, so a caller cannot see that the call was skipped on
// another platform.
void iCloudBinding::SetInt(int32_t value, const Str& key) {
    if (OnDevice()) s_SetInt.Get()(value, ToUtf8(key).c_str());
}

bool iCloudBinding::BoolForKey(const Str& key) { return OnDevice() && s_BoolForKey.Get()(ToUtf8(key).c_str()); }

void iCloudBinding::SetBool(bool value, const Str& key) {
    if (OnDevice()) s_SetBool.Get()(value, ToUtf8(key).c_str());
}

bool iCloudBinding::DocumentStoreAvailable() { return OnDevice() && s_DocumentStoreAvailable.Get()(); }

// Test the result for being empty before building a path from it, as it is empty on other
// platforms and when the plugin gives no text.
iCloudBinding::Str iCloudBinding::DocumentsDirectory() {
    return OnDevice() ? Answer(s_DocumentsDirectory.Get()()) : System::String::get_Empty();
}

// The name is passed on exactly as given, here and in the three methods below; it is not joined
// with DocumentsDirectory.
bool iCloudBinding::IsFileInCloud(const Str& filename) { return OnDevice() && s_IsFileInCloud.Get()(ToUtf8(filename).c_str()); }

bool iCloudBinding::IsFileDownloaded(const Str& filename) {
    return OnDevice() && s_IsFileDownloaded.Get()(ToUtf8(filename).c_str());
}

bool iCloudBinding::AddFile(const Str& filename) { return OnDevice() && s_AddFile.Get()(ToUtf8(filename).c_str()); }

// A false result does not tell a refused eviction from a call skipped on another platform.
bool iCloudBinding::EvictFile(const Str& filename) { return OnDevice() && s_EvictFile.Get()(ToUtf8(filename).c_str()); }

}  // namespace Plugins

// Registers the methods as static, so scripts call them without an instance. The names in braces
// follow the parameter order of each method and have to change along with it, as in value before
// key for the setters.
ORVEX_REGISTER(Plugins::iCloudBinding, Plugins::kPluginsImage, "", "iCloudBinding") {
    c.method(ORVEX_STATIC_METHOD(Public, Synchronize)).method(ORVEX_STATIC_METHOD(Public, UbiquityIdentityToken))
     .method(ORVEX_STATIC_METHOD(Public, RemoveObjectForKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, HasKey), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, StringForKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, AllKeys))
     .method(ORVEX_STATIC_METHOD(Public, RemoveAll)).method(ORVEX_STATIC_METHOD(Public, SetString), {"value", "key"})
     .method(ORVEX_STATIC_METHOD(Public, DictionaryForKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetDictionary), {"json", "key"})
     .method(ORVEX_STATIC_METHOD(Public, DoubleForKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetDouble), {"value", "key"})
     .method(ORVEX_STATIC_METHOD(Public, IntForKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetInt), {"value", "key"})
     .method(ORVEX_STATIC_METHOD(Public, BoolForKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, SetBool), {"value", "key"})
     .method(ORVEX_STATIC_METHOD(Public, DocumentStoreAvailable)).method(ORVEX_STATIC_METHOD(Public, DocumentsDirectory))
     .method(ORVEX_STATIC_METHOD(Public, IsFileInCloud), {"filename"})
     .method(ORVEX_STATIC_METHOD(Public, IsFileDownloaded), {"filename"})
     .method(ORVEX_STATIC_METHOD(Public, AddFile), {"filename"}).method(ORVEX_STATIC_METHOD(Public, EvictFile), {"filename"});
}
