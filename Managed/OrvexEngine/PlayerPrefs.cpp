/*
 * Gives scripts typed access to stored preferences through internal calls that take the key as a
 * raw string pointer. Writing goes through two layers: a private TrySet method returns whether the
 * engine took the value, and the public setter turns a false answer into a script exception.
 * Reading has one layer, in which the caller's default travels with the key, and the shorter
 * overloads supply a fixed default. Deleting, saving and testing for a key go straight to the
 * engine and raise nothing here.
 */
#include "Managed/OrvexEngine/PlayerPrefs.h"

#include "Managed/OrvexEngine/PreferencesStoreException.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using StringRef = ScriptRef<ScriptString>;

// Shared by the three public setters, so a refusal looks the same for every type. The exception
// class is named by image, namespace and class name; these strings must stay equal to those
// PreferencesStoreException is registered with.
void RaiseIfRefused(bool stored) {
    if (!stored) RaiseScriptException(kEngineImage, "OrvexEngine", "PreferencesStoreException", "Could not store preference value");
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// Hands the engine's answer back as it is; raising is left to SetInt.
bool PlayerPrefs::TrySetInt(const ScriptRef<ScriptString>& key, int32_t value) {
    return ORVEX_ICALL("OrvexEngine.PlayerPrefs::TrySetInt", bool(ScriptString*, int32_t))(key.Get(), value);
}
bool PlayerPrefs::TrySetFloat(const ScriptRef<ScriptString>& key, float value) {
    return ORVEX_ICALL("OrvexEngine.PlayerPrefs::TrySetFloat", bool(ScriptString*, float))(key.Get(), value);
}
// The doubled "Set" is part of the name the internal call is bound by, so the method, the string
// and the registration have to be renamed together or not at all.
bool PlayerPrefs::TrySetSetString(const ScriptRef<ScriptString>& key, const ScriptRef<ScriptString>& value) {
    return ORVEX_ICALL("OrvexEngine.PlayerPrefs::TrySetSetString", bool(ScriptString*, ScriptString*))(key.Get(), value.Get());
}

// The value is offered to the store first and the answer checked after, so an exception here means
// that this value was refused.
void PlayerPrefs::SetInt(const ScriptRef<ScriptString>& key, int32_t value) { ORVEX_FILE_ID::RaiseIfRefused(TrySetInt(key, value)); }
int32_t PlayerPrefs::GetInt(const ScriptRef<ScriptString>& key, int32_t defaultValue) {
    return ORVEX_ICALL("OrvexEngine.PlayerPrefs::GetInt", int32_t(ScriptString*, int32_t))(key.Get(), defaultValue);
}
// A stored 0 and a missing key give the same result here; HasKey tells them apart.
int32_t PlayerPrefs::GetInt(const ScriptRef<ScriptString>& key) { return GetInt(key, 0); }

void PlayerPrefs::SetFloat(const ScriptRef<ScriptString>& key, float value) { ORVEX_FILE_ID::RaiseIfRefused(TrySetFloat(key, value)); }
float PlayerPrefs::GetFloat(const ScriptRef<ScriptString>& key, float defaultValue) {
    return ORVEX_ICALL("OrvexEngine.PlayerPrefs::GetFloat", float(ScriptString*, float))(key.Get(), defaultValue);
}

void PlayerPrefs::SetString(const ScriptRef<ScriptString>& key, const ScriptRef<ScriptString>& value) {
    ORVEX_FILE_ID::RaiseIfRefused(TrySetSetString(key, value));
}
ScriptRef<ScriptString> PlayerPrefs::GetString(const ScriptRef<ScriptString>& key, const ScriptRef<ScriptString>& defaultValue) {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.PlayerPrefs::GetString", ScriptString*(ScriptString*, ScriptString*))(key.Get(), defaultValue.Get()));
}
// Delegates to the two-argument form, so both overloads share one internal call.
ScriptRef<ScriptString> PlayerPrefs::GetString(const ScriptRef<ScriptString>& key) { return GetString(key, ""_s); }

bool PlayerPrefs::HasKey(const ScriptRef<ScriptString>& key) {
    return ORVEX_ICALL("OrvexEngine.PlayerPrefs::HasKey", bool(ScriptString*))(key.Get());
}
void PlayerPrefs::DeleteKey(const ScriptRef<ScriptString>& key) {
    ORVEX_ICALL("OrvexEngine.PlayerPrefs::DeleteKey", void(ScriptString*))(key.Get());
}
void PlayerPrefs::DeleteAll() { ORVEX_ICALL("OrvexEngine.PlayerPrefs::DeleteAll", void())(); }
void PlayerPrefs::Save() { ORVEX_ICALL("OrvexEngine.PlayerPrefs::Save", void())(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::PlayerPrefs, kEngineImage, "OrvexEngine", "PlayerPrefs") {
    using namespace ORVEX_FILE_ID;
    // GetInt and GetString have two overloads each, so their signatures are spelled out to pick
    // one; GetFloat has a single form and needs none. StringRef, used in those signatures, comes
    // from the file's own namespace opened just above. The TrySet methods are registered as
    // private, which keeps the raising setters as the public way to write.
    c.method(ORVEX_STATIC_METHOD(Private, TrySetInt), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Private, TrySetFloat), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Private, TrySetSetString), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, SetInt), {"key", "value"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetInt, int32_t(const StringRef&, int32_t)), {"key", "defaultValue"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetInt, int32_t(const StringRef&)), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, SetFloat), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, GetFloat), {"key", "defaultValue"})
     .method(ORVEX_STATIC_METHOD(Public, SetString), {"key", "value"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetString, StringRef(const StringRef&, const StringRef&)), {"key", "defaultValue"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetString, StringRef(const StringRef&)), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, HasKey), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, DeleteKey), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, DeleteAll))
     .method(ORVEX_STATIC_METHOD(Public, Save));
}
