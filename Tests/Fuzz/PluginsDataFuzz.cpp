// Text a plugin or a server hands the service layer, read by the plugin library's JSON codec, the
// ad and games-service codecs, and the array preferences' readers from a preference entry, whose arrays must store and read back. The
// first byte picks the reader; the rest is the text (UTF-8, else one unit per byte).
#include <cstdlib>
#include <cstring>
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

template <class T> bool SameItem(const T& a, const T& b) {
    if constexpr (Orvex::Script::IsScriptRef<T>::value) return a->Equals(static_cast<const ScriptString*>(b.Get()));
    else return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T> T ItemOf(const ArrayPrefs::Array<T>& array, int32_t i) {
    if constexpr (Orvex::Script::IsScriptRef<T>::value) return array->Get(i);
    else return (*array)[i];
}

// What an entry gives must store and read back item for item, bit for bit.
template <class T> void ReadBack(const Text& key, ArrayPrefs::Array<T> (*get)(const ArrayPrefs::Key&),
                                 bool (*set)(const ArrayPrefs::Key&, const ArrayPrefs::Array<T>&)) {
    const ArrayPrefs::Array<T> first = get(key);
    if (first->GetLength() == 0) return;
    const Text copy = ScriptString::FromUtf8("fuzzed-again");
    if (!set(copy, first)) std::abort();
    const ArrayPrefs::Array<T> again = get(copy);
    if (again->GetLength() != first->GetLength()) std::abort();
    for (int32_t i = 0; i < first->GetLength(); ++i)
        if (!SameItem(ItemOf(first, i), ItemOf(again, i))) std::abort();
}

void ArrayPreferences(const Text& text) {
    Text key = ScriptString::FromUtf8("fuzzed");
    OrvexEngine::PlayerPrefs::SetString(key, text);
    ReadBack<int32_t>(key, &ArrayPrefs::GetIntArray, &ArrayPrefs::SetIntArray);
    ReadBack<float>(key, &ArrayPrefs::GetFloatArray, &ArrayPrefs::SetFloatArray);
    ReadBack<OrvexEngine::Vector2>(key, &ArrayPrefs::GetVector2Array, &ArrayPrefs::SetVector2Array);
    ReadBack<OrvexEngine::Vector3>(key, &ArrayPrefs::GetVector3Array, &ArrayPrefs::SetVector3Array);
    ReadBack<OrvexEngine::Quaternion>(key, &ArrayPrefs::GetQuaternionArray, &ArrayPrefs::SetQuaternionArray);
    ReadBack<OrvexEngine::Color>(key, &ArrayPrefs::GetColorArray, &ArrayPrefs::SetColorArray);
    ReadBack<bool>(key, &ArrayPrefs::GetBoolArray, &ArrayPrefs::SetBoolArray);
    ReadBack<Text>(key, &ArrayPrefs::GetStringArray, &ArrayPrefs::SetStringArray);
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
