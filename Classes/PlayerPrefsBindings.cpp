// Internal calls of the managed PlayerPrefs class over the preferences store.
#include "Classes/PreferencesStore.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/ScriptingStrings.h"

ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::TrySetInt", bool, (ScriptString* key, int32_t value)) {
    return PrefsSetInt(ScriptingStringToCpp(key), value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::TrySetFloat", bool, (ScriptString* key, float value)) {
    return PrefsSetFloat(ScriptingStringToCpp(key), value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::TrySetSetString", bool, (ScriptString* key, ScriptString* value)) {
    return PrefsSetString(ScriptingStringToCpp(key), ScriptingStringToCpp(value));
}
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::GetInt", int32_t, (ScriptString* key, int32_t defaultValue)) {
    return PrefsGetInt(ScriptingStringToCpp(key), defaultValue);
}
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::GetFloat", float, (ScriptString* key, float defaultValue)) {
    return PrefsGetFloat(ScriptingStringToCpp(key), defaultValue);
}
// A returned object stays valid until the managed caller, which adopts it, returns. Stored text
// that is not UTF-8 (a damaged or edited file) makes no managed string: it is refused aloud and
// the caller's default stands, as for a value of another kind.
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::GetString", ScriptString*, (ScriptString* key, ScriptString* defaultValue)) {
    const std::string name = ScriptingStringToCpp(key);
    const std::string fallback = ScriptingStringToCpp(defaultValue);
    const std::string stored = PrefsGetString(name, fallback);
    if (ScriptRef<ScriptString> text = ScriptString::FromUtf8(stored)) return text.Get();
    if (stored != fallback)
        WarningString(FormatString("The preference '%s' holds text that is not UTF-8; its default is used", name.c_str()));
    return CreateScriptingStringFromStdString(fallback).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::HasKey", bool, (ScriptString* key)) { return PrefsHasKey(ScriptingStringToCpp(key)); }
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::DeleteKey", void, (ScriptString* key)) { PrefsDeleteKey(ScriptingStringToCpp(key)); }
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::DeleteAll", void, ()) { PrefsDeleteAll(); }
ORVEX_INTERNAL_CALL("OrvexEngine.PlayerPrefs::Save", void, ()) { PrefsSave(); }
