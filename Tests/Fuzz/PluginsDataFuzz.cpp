// Text a plugin or a server hands the service layer, read by the plugin library's JSON codec, the
// ad and games-service codecs, and the array preferences' readers from a preference entry. The
// first byte picks the reader; the rest is the text (UTF-8, else one unit per byte).
#include <cstdlib>
#include <string>

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/Plugins/AdJson.h"
#include "Managed/Plugins/ArrayPrefs.h"
#include "Managed/Plugins/GamesJson.h"
#include "Managed/Plugins/JsonCodec.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using Text = ScriptRef<ScriptString>;
using Plugins::ArrayPrefs;

void Start() {
    static const bool started = [] {
        OrvexTest::LogCapture quiet;
        if (!OrvexTest::StartScriptEngine()) std::abort();
        if (!OrvexTest::StartScriptManager(Plugins::kPluginsImage, Plugins::kPluginsAssembly,
                                           {"OrvexEngine.dll", "OrvexSecond.dll", Plugins::kPluginsAssembly}))
            std::abort();
        return true;
    }();
    (void)started;
}

Text ToText(const uint8_t* data, size_t size) {
    Text text = ScriptString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text) return text;
    const std::u16string units(data, data + size);
    return ScriptString::FromUtf16(units.data(), int32_t(units.size()));
}

// What decodes must encode, and its encoding must decode again. A lone low-surrogate escape
// raises its argument error to the caller.
void JsonRoundTrip(const Text& text) {
    ScriptRef<ScriptObject> value;
    try {
        if (!Plugins::JsonCodec::TryDecode(text, value)) return;
    } catch (const ScriptException&) {
        return;
    }
    Text encoded = Plugins::JsonCodec::Encode(value);
    ScriptRef<ScriptObject> again;
    if (!encoded || !Plugins::JsonCodec::TryDecode(encoded, again)) std::abort();
}

// The word-break codecs raise only for a malformed \u escape.
template <class Codec> void WordCodec(const Text& text) {
    try {
        Codec::encode(Codec::decode(text));
    } catch (const ScriptException&) {
    }
}

void ArrayPreferences(const Text& text) {
    Text key = ScriptString::FromUtf8("fuzzed");
    OrvexEngine::PlayerPrefs::SetString(key, text);
    ArrayPrefs::GetIntArray(key);
    ArrayPrefs::GetFloatArray(key);
    ArrayPrefs::GetVector2Array(key);
    ArrayPrefs::GetVector3Array(key);
    ArrayPrefs::GetQuaternionArray(key);
    ArrayPrefs::GetColorArray(key);
    ArrayPrefs::GetBoolArray(key);
    ArrayPrefs::GetStringArray(key);
    ArrayPrefs::GetQuaternion(key);
    ArrayPrefs::LogStoredKind(key);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (size == 0) return 0;
    Start();
    OrvexTest::LogCapture quiet;
    const Text text = ToText(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0: JsonRoundTrip(text); break;
        case 1: WordCodec<Plugins::AdJson>(text); break;
        case 2: WordCodec<Plugins::GamesJson>(text); break;
        default: ArrayPreferences(text); break;
    }
    DrainReleaseQueue();
    return 0;
}
