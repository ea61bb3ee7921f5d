/*
 * Builds one report at a time as key and value text in m_Builder and sends it as UTF-8 bytes. Init
 * prepares the escaped m_Prefix and the headers. Each report then goes through BeginHit, which
 * starts the text with the prefix and the kind, the Write methods, which append to it, and Send,
 * which adds a cache number and makes the request. m_Kind and m_Overflow belong to the open hit:
 * several Write methods do nothing under another kind, and an overflow makes Send drop the hit.
 * The Report methods run the whole sequence in one call.
 */
#include "Managed/Plugins/ReportingClient.h"

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

// Indexed by the kind number, so the order has to match HitKind, and the nine entries have to
// match the limit of 8 in BeginHit.
constexpr const char* kHitKindNames[9] = {"text", "view", "event", "amount", "line", "action", "flag", "measure", "none"};
// Starts the body without an ampersand; the keys that follow bring their own, so no separator is
// written between pairs.
constexpr const char* kIdentityHead = "ver=1";
constexpr const char* kAccountKey = "&acct=";
constexpr const char* kInstallKey = "&inst=";
constexpr const char* kLabelKey = "&app=";
constexpr const char* kKindKey = "&kind=";
constexpr const char* kCacheKey = "&nocache=";
// Its top bit is clear, as is that of the random number, so their XOR in Send is never negative.
constexpr int32_t kCacheMask = 0x2f6b19a3;
// Both sizes count characters. Put enforces the maximum, and the warning in Send repeats the
// figure as text, so change both together.
constexpr int32_t kBuilderCapacity = 256;
constexpr int32_t kBuilderMaximum = 8192;
constexpr const char* kAmountFormat = "{0:0.00}";

// word is matched against the start of the device model and repeated in the user agent; fromMarker
// makes the version start at kVersionMarker.
struct DeviceFamily {
    const char* word;
    bool fromMarker;
};
constexpr DeviceFamily kFamilies[] = {{"iPhone", false}, {"iPad", true}, {"iPod", false}};
constexpr const char* kVersionMarker = "OS";
constexpr const char* kAgentHead = "OrvexPlayer/1.0 (";
constexpr const char* kAgentSeparator = "; OS ";
constexpr const char* kAgentTail = ")";

// Tells whether the device has a network at all, not whether the endpoint answers. BeginHit and
// Send both ask, because the connection can go away between them.
bool Online() {
    return OrvexEngine::Application::get_internetReachability() != OrvexEngine::ReachabilityCode::NotReachable;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using System::String::Str;

void ReportingClient::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { s_Instance = New<ReportingClient>(); });
}

// Leaves the client with no open hit and URL escaping on. m_Prefix stays unset until Init, so a
// hit begun earlier would lack the identity keys.
void ReportingClient::ctor() {
    m_Builder = New<System::Text::StringBuilder>(ORVEX_FILE_ID::kBuilderCapacity, ORVEX_FILE_ID::kBuilderMaximum);
    m_Escaper = BindStaticDelegate<Escaper, ReportingClient>("UrlEscape");
    m_Kind = static_cast<int32_t>(HitKind::None);
    m_Overflow = false;
}

ScriptRef<ReportingClient> ReportingClient::get_Instance() {
    EnsureStaticFields();
    return s_Instance;
}

// Bound by name as an Escaper, like NoEscape; renaming either means changing the strings that bind
// it.
Str ReportingClient::UrlEscape(const Str& text) { return OrvexEngine::WWW::EscapeURL(text); }

Str ReportingClient::NoEscape(const Str& text) { return text; }

// Decides what Escape does from now on. With false, texts go out as given, so the caller has to
// pass them escaped already: a raw ampersand in a value would begin a new key.
void ReportingClient::SetEscaper(bool urlEscape) {
    m_Escaper = BindStaticDelegate<Escaper, ReportingClient>(urlEscape ? "UrlEscape" : "NoEscape");
}

Str ReportingClient::Escape(const Str& text) { return m_Escaper->Invoke(text); }

// Escapes the fixed values once and joins them into m_Prefix, which BeginHit copies into each hit.
// The tracking id goes through the current escaper, so SetEscaper has to come first to affect it;
// the other texts are URL-escaped regardless. A second call replaces the prefix and the headers.
void ReportingClient::Init(const Str& trackingId, const Str& installId, const Str& appLabel, const Str& defaultViewTag,
                           bool usePreferredEndpoint) {
    m_TrackingId = Escape(trackingId);
    UsePreferredEndpoint = usePreferredEndpoint;
    m_InstallId = UrlEscape(installId);
    // An empty label is kept as null, and the test below then leaves its key out altogether.
    m_AppLabel = System::String::IsNullOrEmpty(appLabel) ? Str() : UrlEscape(appLabel);
    m_DefaultViewTag = System::String::IsNullOrEmpty(defaultViewTag) ? Str() : UrlEscape(defaultViewTag);
    // This undoes an earlier opt-out, so OptOut has to be set after Init to hold.
    OptOut = false;

    auto prefix = New<System::Text::StringBuilder>();
    prefix->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kIdentityHead))->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kAccountKey))->Append(m_TrackingId);
    prefix->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kInstallKey))->Append(m_InstallId);
    if (m_AppLabel) prefix->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kLabelKey))->Append(m_AppLabel);
    m_Prefix = prefix->ToString();

    Str agent = UserAgent();
    // Cleared first so that a second Init does not keep an old agent; with no headers, Send makes
    // the request without them.
    m_Headers = nullptr;
    if (agent) {
        m_Headers = New<Headers>();
        m_Headers->set_Item(ScriptString::FromUtf8("User-Agent"), agent);
    }
}

// The family word and the system version with '_' for '.'; null for a model of no known family.
// Without the marker the whole system text is the version.
Str ReportingClient::UserAgent() {
    Str model = OrvexEngine::SystemInfo::get_deviceModel();
    Str system = OrvexEngine::SystemInfo::get_operatingSystem();
    if (!model || !system) return nullptr;
    for (const ORVEX_FILE_ID::DeviceFamily& family : ORVEX_FILE_ID::kFamilies) {
        Str word = ScriptString::FromUtf8(family.word);
        // Only the start is compared, and with case, so a model iPhone9,1 matches iPhone.
        if (!System::String::StartsWith(model, word, System::StringComparison::Ordinal)) continue;
        Str version = system;
        if (family.fromMarker) {
            int32_t at = System::String::IndexOf(system, ScriptString::FromUtf8(ORVEX_FILE_ID::kVersionMarker), 0, System::StringComparison::Ordinal);
            if (at >= 0) version = System::String::Substring(system, at);
        }
        version = System::String::Replace(version, u'.', u'_');
        auto agent = New<System::Text::StringBuilder>();
        agent->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kAgentHead))->Append(word)->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kAgentSeparator));
        agent->Append(version)->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kAgentTail));
        return agent->ToString();
    }
    return nullptr;
}

// Opens a hit and throws away whatever an unsent one left in the builder. When offline it returns
// false and leaves the state as it was.
bool ReportingClient::BeginHit(int32_t kind) {
    // The cast turns a negative kind into a huge number, -1 into 4294967295, so one comparison
    // refuses both ends. It comes before the network test, so a bad kind raises even offline.
    if (static_cast<uint32_t>(kind) > 8) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
    if (!ORVEX_FILE_ID::Online()) return false;
    m_Kind = kind;
    m_Builder->Clear();
    m_Overflow = false;
    Put(m_Prefix);
    Append(ORVEX_FILE_ID::kKindKey, ScriptString::FromUtf8(ORVEX_FILE_ID::kHitKindNames[kind]));
    return true;
}

// Finishes the open hit. True means that a request was made, not that it arrived: nothing here
// waits for the answer.
bool ReportingClient::Send() {
    // An opt-out set after BeginHit still stops the hit here, and its text is discarded.
    if (OptOut) {
        EndHit();
        return false;
    }
    // Offline, the hit stays open with its text, so Send can be called again. The cache key is
    // appended only after this test, so such a repeat does not add it twice.
    if (m_Kind == static_cast<int32_t>(HitKind::None) || !ORVEX_FILE_ID::Online()) return false;
    AppendNumber(ORVEX_FILE_ID::kCacheKey, OrvexEngine::Random::Range(0, 2147483647) ^ ORVEX_FILE_ID::kCacheMask);
    // Tested after the last append, since the cache number itself can be what no longer fits.
    if (m_Overflow) {
        OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8("ReportingClient: a hit longer than 8192 characters is dropped"));
        EndHit();
        return false;
    }
    // The bytes have to be taken before EndHit empties the builder.
    auto bytes = ScriptRef<OrvexEngine::WWW::Bytes>::FromObject(System::Text::Encoding::get_UTF8()->GetBytes(m_Builder->ToString()).Object());
    EndHit();
    const Str& address = UsePreferredEndpoint ? s_PreferredEndpoint : s_FallbackEndpoint;
    // The hit is closed by now, so without an address it is dropped and cannot be sent again.
    if (System::String::IsNullOrEmpty(address)) return false;
    if (m_Headers) New<OrvexEngine::WWW>(address, bytes, m_Headers);
    else New<OrvexEngine::WWW>(address, bytes);
    return true;
}

// Closes the hit but keeps the prefix, headers and escaper for the next one. Kind None makes a
// second Send return false.
void ReportingClient::EndHit() {
    m_Builder->Clear();
    m_Overflow = false;
    m_Kind = static_cast<int32_t>(HitKind::None);
}

// Text that would take the builder past its maximum is not written; the hit it belongs to is
// dropped at its send, so an over-long value never raises into the caller.
void ReportingClient::Put(const Str& text) {
    // After the first overflow nothing more is written, not even a short text that would fit.
    if (m_Overflow || !text) return;
    // Added in 64 bits so that the sum cannot wrap. A total of exactly 8192 fits; 8190 characters
    // plus 3 do not, and set the flag.
    if (static_cast<int64_t>(m_Builder->get_Length()) + text->GetLength() > m_Builder->get_MaxCapacity()) {
        m_Overflow = true;
        return;
    }
    m_Builder->Append(text);
}

void ReportingClient::Put(const char* text) { Put(ScriptString::FromUtf8(text)); }

// Writes both as they are, so value has to be escaped beforehand. A null value leaves the key with
// nothing after it.
void ReportingClient::Append(const char* key, const Str& value) {
    Put(key);
    Put(value);
}

void ReportingClient::AppendNumber(const char* key, int64_t value) { Append(key, ScriptString::FromUtf8(std::to_string(value))); }

// 1024 and 768 under &screen= give &screen=1024x768.
void ReportingClient::AppendPair(const char* key, int32_t width, int32_t height) {
    Append(key, ScriptString::FromUtf8(std::to_string(width) + "x" + std::to_string(height)));
}

void ReportingClient::AppendAmount(const char* key, double amount) {
    const std::vector<ScriptRef<ScriptObject>> value{System::Collections::Generic::BoxItem(amount)};
    Append(key, ScriptString::FromUtf8(System::String::FormatUtf8(ORVEX_FILE_ID::kAmountFormat, value)));
}

void ReportingClient::WriteFixedFlagA() { Put("&fa=1"); }

// A negative count leaves the key out; zero is written.
void ReportingClient::WriteCountA(int32_t count) {
    if (count >= 0) AppendNumber("&ca=", count);
}

// The texts from here to WriteTextJ have no kind check of their own and go into whatever hit is
// open.
void ReportingClient::WriteTextA(const Str& text, bool useEscaper) { AppendChoice("&ta=", text, useEscaper); }
void ReportingClient::WriteTextB(const Str& text) { AppendEscaped("&tb=", text); }
void ReportingClient::WriteTextC(const Str& text) { AppendEscaped("&tc=", text); }
void ReportingClient::WriteTextD(const Str& text) { AppendEscaped("&td=", text); }
void ReportingClient::WriteTextE(const Str& text, bool useEscaper) { AppendChoice("&te=", text, useEscaper); }
void ReportingClient::WriteTextF(const Str& text, bool useEscaper) { AppendChoice("&tf=", text, useEscaper); }
void ReportingClient::WriteTextG(const Str& text) { AppendEscaped("&tg=", text); }
void ReportingClient::WriteTextH(const Str& text) { AppendEscaped("&th=", text); }
void ReportingClient::WriteTextI(const Str& text) { AppendEscaped("&ti=", text); }
void ReportingClient::WriteTextJ(const Str& text) { AppendEscaped("&tj=", text); }

// Both states are written, so false can be told apart from a flag that was not reported.
void ReportingClient::WriteFlagB(bool flag) { Put(flag ? "&fb=1" : "&fb=0"); }

void ReportingClient::WriteTriple(int32_t first, int32_t second, int32_t third) {
    AppendNumber("&t1=", first);
    AppendNumber("&t2=", second);
    AppendNumber("&t3=", third);
}

void ReportingClient::WriteFixedFlagC() { Put("&fc=1"); }

void ReportingClient::WriteTextK(const Str& text, bool useEscaper) { AppendChoice("&tk=", text, useEscaper); }

void ReportingClient::WriteTextHitTexts(const Str& a, const Str& b, const Str& c, bool useEscaper) {
    AppendEscaped("&xa=", a);
    AppendChoice("&xb=", b, useEscaper);
    AppendEscaped("&xc=", c);
}

void ReportingClient::WriteTextL(const Str& text) { AppendEscaped("&tl=", text); }
void ReportingClient::WriteTextM(const Str& text) { AppendEscaped("&tm=", text); }
void ReportingClient::WriteTextN(const Str& text) { AppendEscaped("&tn=", text); }

// Under an unsuitable kind the write is skipped without a sign to the caller, as in the other
// kind-checked methods below. ReportAmountHit and ReportLineHit both use this one.
void ReportingClient::WriteItemId(const Str& id) {
    if (IsItemKind()) AppendEscaped("&id=", id);
}

void ReportingClient::WriteAmountText(const Str& text) {
    if (IsKind(HitKind::Amount)) AppendEscaped("&at=", text);
}

// which counts from 1, so 2 selects kKeys[1], that is &a2=. Numbers outside 1 to 3 are ignored
// rather than read past the array.
void ReportingClient::WriteAmount(int32_t which, double amount) {
    static constexpr const char* kKeys[] = {"&a1=", "&a2=", "&a3="};
    if (IsKind(HitKind::Amount) && which >= 1 && which <= 3) AppendAmount(kKeys[which - 1], amount);
}

void ReportingClient::WriteLineName(const Str& name) {
    if (IsKind(HitKind::Line)) AppendEscaped("&ln=", name);
}

void ReportingClient::WriteLineAmount(double amount) {
    if (IsKind(HitKind::Line)) AppendAmount("&la=", amount);
}

void ReportingClient::WriteLineCount(int32_t count) {
    if (IsKind(HitKind::Line)) AppendNumber("&lc=", count);
}

void ReportingClient::WriteLineText(int32_t which, const Str& text) {
    if (IsKind(HitKind::Line) && (which == 1 || which == 2)) AppendEscaped(which == 1 ? "&l1=" : "&l2=", text);
}

void ReportingClient::WriteCode(const Str& code) {
    if (IsItemKind()) AppendEscaped("&code=", code);
}

void ReportingClient::WriteMeasureText(int32_t which, const Str& text) {
    static constexpr const char* kKeys[] = {"&m1=", "&m2=", "&m3="};
    if (IsKind(HitKind::Measure) && which >= 1 && which <= 3) AppendEscaped(kKeys[which - 1], text);
}

// Negative counts are not filtered here; ReportMeasureHit does that before it calls.
void ReportingClient::WriteMeasureCount(int32_t count) {
    if (IsKind(HitKind::Measure)) AppendNumber("&mc=", count);
}

void ReportingClient::WriteMeasureCountB(int32_t count) {
    if (IsKind(HitKind::Measure)) AppendNumber("&mb=", count);
}

// The limit of 5 has to follow the number of keys: a sixth detail needs both a new entry and a new
// limit.
void ReportingClient::WriteMeasureDetail(int32_t which, int32_t count) {
    static constexpr const char* kKeys[] = {"&d1=", "&d2=", "&d3=", "&d4=", "&d5="};
    if (IsKind(HitKind::Measure) && which >= 1 && which <= 5) AppendNumber(kKeys[which - 1], count);
}

void ReportingClient::WriteFlagHitText(const Str& text) {
    if (IsKind(HitKind::Flag)) AppendEscaped("&ft=", text);
}

void ReportingClient::WriteFlagHitFlag(bool flag) {
    if (IsKind(HitKind::Flag)) Put(flag ? "&ff=yes" : "&ff=no");
}

// Not tied to a kind, so the mark can ride on any hit. It has to come after BeginHit, which clears
// the builder.
void ReportingClient::WriteSessionMark(bool start) { Put(start ? "&session=start" : "&session=end"); }

void ReportingClient::WriteScreenResolution(int32_t width, int32_t height) { AppendPair("&screen=", width, height); }

void ReportingClient::WriteViewportSize(int32_t width, int32_t height) { AppendPair("&viewport=", width, height); }

// A depth of 24 gives &depth=24-bits.
void ReportingClient::WriteColorDepth(int32_t bits) {
    AppendNumber("&depth=", bits);
    Put("-bits");
}

// Escape follows SetEscaper, so with escaping off the name is written unchanged.
void ReportingClient::WriteLanguage(const Str& name) { Append("&lang=", Escape(name)); }

void ReportingClient::WriteViewName(const Str& name) { Append("&view=", Escape(name)); }

// Only a null tag brings the default; an empty one is a value of its own and replaces it.
void ReportingClient::WriteViewTag(const Str& tag) { Append("&tag=", tag ? Escape(tag) : m_DefaultViewTag); }

void ReportingClient::WriteEventCategory(const Str& category) {
    if (m_Kind == static_cast<int32_t>(HitKind::Event)) Append("&cat=", Escape(category));
}

void ReportingClient::WriteEventAction(const Str& action) {
    if (m_Kind == static_cast<int32_t>(HitKind::Event)) Append("&act=", Escape(action));
}

void ReportingClient::WriteEventLabel(const Str& label) {
    if (m_Kind == static_cast<int32_t>(HitKind::Event)) Append("&lbl=", Escape(label));
}

// Zero is a real value and is sent; a negative number, such as -1, leaves the key out.
void ReportingClient::WriteEventValue(int32_t value) {
    if (m_Kind == static_cast<int32_t>(HitKind::Event) && value >= 0) AppendNumber("&val=", value);
}

void ReportingClient::WriteActionTexts(const Str& a, const Str& b) {
    if (m_Kind != static_cast<int32_t>(HitKind::Action)) return;
    Append("&a=", Escape(a));
    Append("&b=", Escape(b));
}

void ReportingClient::WriteActionDetail(const Str& c, bool urlEscape) {
    if (m_Kind == static_cast<int32_t>(HitKind::Action)) Append("&c=", urlEscape ? Escape(c) : UrlEscape(c));
}

// The index is part of the key, so the key is written in two steps: 7 and abc give &n7=abc. An
// index outside 1 to 200 is ignored.
void ReportingClient::WriteNumberedText(int32_t index, const Str& text) {
    if (index < 1 || index > 200) return;
    AppendNumber("&n", index);
    Append("=", Escape(text));
}

// The same two steps with a number: 12 and 5 give &m12=5.
void ReportingClient::WriteNumberedNumber(int32_t index, int64_t number) {
    if (index < 1 || index > 200) return;
    AppendNumber("&m", index);
    AppendNumber("=", number);
}

// The Report methods share this shape: leave before touching the open hit when opted out, then
// begin, write and return what Send returns. BeginHit discards a hit that a caller was still
// building by hand, so finish that one first.
bool ReportingClient::ReportTextHit(const Str& a, const Str& b, const Str& c) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Text));
    WriteTextHitTexts(a, b, c, false);
    return Send();
}

bool ReportingClient::ReportView(const Str& name) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::View));
    // No tag is the default one, escaped already: escaping it again would send another text.
    WriteViewTag(nullptr);
    WriteViewName(name);
    return Send();
}

// A null label is left out, while an empty one still gets its key. A negative value is dropped by
// WriteEventValue.
bool ReportingClient::ReportEvent(const Str& category, const Str& action, const Str& label, int32_t value) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Event));
    WriteEventCategory(category);
    WriteEventAction(action);
    if (label) WriteEventLabel(label);
    WriteEventValue(value);
    return Send();
}

bool ReportingClient::ReportAmountHit(const Str& id, const Str& text, double amount1, double amount2, double amount3, const Str& code) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Amount));
    WriteItemId(id);
    if (!System::String::IsNullOrEmpty(text)) WriteAmountText(text);
    const double amounts[] = {amount1, amount2, amount3};
    // Zero counts as not given: 4.5, 0 and 2 write &a1=4.50&a3=2.00. The slot follows the
    // position, so a gap does not shift later amounts.
    for (int32_t i = 0; i < 3; ++i)
        if (amounts[i] != 0) WriteAmount(i + 1, amounts[i]);
    if (!System::String::IsNullOrEmpty(code)) WriteCode(code);
    return Send();
}

// A zero amount or count is left out, but a negative one is written. Optional texts are skipped
// when empty, while id and name are passed on whatever they hold.
bool ReportingClient::ReportLineHit(const Str& id, const Str& name, double amount, int32_t count, const Str& text1, const Str& text2,
                                    const Str& code) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Line));
    WriteItemId(id);
    WriteLineName(name);
    if (amount != 0) WriteLineAmount(amount);
    if (count != 0) WriteLineCount(count);
    if (!System::String::IsNullOrEmpty(text1)) WriteLineText(1, text1);
    if (!System::String::IsNullOrEmpty(text2)) WriteLineText(2, text2);
    if (!System::String::IsNullOrEmpty(code)) WriteCode(code);
    return Send();
}

// The flag is reported even when false; only the text is optional.
bool ReportingClient::ReportFlagHit(const Str& text, bool flag) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Flag));
    if (!System::String::IsNullOrEmpty(text)) WriteFlagHitText(text);
    WriteFlagHitFlag(flag);
    return Send();
}

// The texts keep their slots: with text2 empty, text3 still goes to &m3=. Unlike in ReportLineHit,
// a zero count is sent and only a negative one is left out.
bool ReportingClient::ReportMeasureHit(const Str& text1, const Str& text2, int32_t count, const Str& text3) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Measure));
    if (!System::String::IsNullOrEmpty(text1)) WriteMeasureText(1, text1);
    if (!System::String::IsNullOrEmpty(text2)) WriteMeasureText(2, text2);
    if (count >= 0) WriteMeasureCount(count);
    if (!System::String::IsNullOrEmpty(text3)) WriteMeasureText(3, text3);
    return Send();
}

bool ReportingClient::ReportMeasureDetailHit(int32_t count1, int32_t count2, int32_t count3, int32_t count4, int32_t count5) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Measure));
    const int32_t counts[] = {count1, count2, count3, count4, count5};
    // Counts of 3, -1, 0, -1 and -1 write &d1=3&d3=0: zero is a count, a negative number is a gap.
    for (int32_t i = 0; i < 5; ++i)
        if (counts[i] >= 0) WriteMeasureDetail(i + 1, counts[i]);
    return Send();
}

bool ReportingClient::ReportActionHit(const Str& a, const Str& b, const Str& c) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Action));
    WriteActionTexts(a, b);
    WriteActionDetail(c, false);
    return Send();
}

}  // namespace Plugins

// The append helpers and EndHit are not listed, so registered callers work through BeginHit, the
// Write and Report methods and Send. Instance has a getter only. The parameter names are plain
// strings and have to keep the order of the C++ parameters.
ORVEX_REGISTER(Plugins::ReportingClient, Plugins::kPluginsImage, "", "ReportingClient") {
    c.field(ORVEX_FIELD(Private, m_Prefix)).field(ORVEX_FIELD(Private, m_Builder)).field(ORVEX_FIELD(Private, m_Escaper))
     .field(ORVEX_FIELD(Private, m_TrackingId)).field(ORVEX_FIELD(Private, m_InstallId)).field(ORVEX_FIELD(Private, m_AppLabel))
     .field(ORVEX_FIELD(Private, m_DefaultViewTag)).field(ORVEX_FIELD(Private, m_Headers)).field(ORVEX_FIELD(Private, m_Kind)).field(ORVEX_FIELD(Private, m_Overflow))
     .field(ORVEX_FIELD(Public, UsePreferredEndpoint)).field(ORVEX_FIELD(Public, OptOut))
     .field(ORVEX_FIELD(Public, s_PreferredEndpoint)).field(ORVEX_FIELD(Public, s_FallbackEndpoint))
     .field(ORVEX_FIELD(Private, s_Instance))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), kNoAccessor)
     .method(ORVEX_METHOD(Public, Init), {"trackingId", "installId", "appLabel", "defaultViewTag", "usePreferredEndpoint"})
     .method(ORVEX_METHOD(Public, SetEscaper), {"urlEscape"})
     .method(ORVEX_STATIC_METHOD(Public, NoEscape), {"text"}).method(ORVEX_STATIC_METHOD(Private, UrlEscape), {"text"})
     .method(ORVEX_METHOD(Public, BeginHit), {"kind"}).method(ORVEX_METHOD(Public, Send))
     .method(ORVEX_METHOD(Public, WriteFixedFlagA)).method(ORVEX_METHOD(Public, WriteCountA), {"count"})
     .method(ORVEX_METHOD(Public, WriteSessionMark), {"start"})
     .method(ORVEX_METHOD(Public, WriteTextA), {"text", "useEscaper"}).method(ORVEX_METHOD(Public, WriteTextB), {"text"})
     .method(ORVEX_METHOD(Public, WriteTextC), {"text"}).method(ORVEX_METHOD(Public, WriteTextD), {"text"})
     .method(ORVEX_METHOD(Public, WriteTextE), {"text", "useEscaper"}).method(ORVEX_METHOD(Public, WriteTextF), {"text", "useEscaper"})
     .method(ORVEX_METHOD(Public, WriteTextG), {"text"}).method(ORVEX_METHOD(Public, WriteTextH), {"text"})
     .method(ORVEX_METHOD(Public, WriteTextI), {"text"})
     .method(ORVEX_METHOD(Public, WriteScreenResolution), {"width", "height"})
     .method(ORVEX_METHOD(Public, WriteViewportSize), {"width", "height"})
     .method(ORVEX_METHOD(Public, WriteTextJ), {"text"})
     .method(ORVEX_METHOD(Public, WriteColorDepth), {"bits"}).method(ORVEX_METHOD(Public, WriteLanguage), {"name"})
     .method(ORVEX_METHOD(Public, WriteFlagB), {"flag"}).method(ORVEX_METHOD(Public, WriteTriple), {"first", "second", "third"})
     .method(ORVEX_METHOD(Public, WriteFixedFlagC)).method(ORVEX_METHOD(Public, WriteTextK), {"text", "useEscaper"})
     .method(ORVEX_METHOD(Public, WriteTextHitTexts), {"a", "b", "c", "useEscaper"})
     .method(ORVEX_METHOD(Public, WriteViewName), {"name"}).method(ORVEX_METHOD(Public, WriteTextL), {"text"})
     .method(ORVEX_METHOD(Public, WriteViewTag), {"tag"})
     .method(ORVEX_METHOD(Public, WriteEventCategory), {"category"}).method(ORVEX_METHOD(Public, WriteEventAction), {"action"})
     .method(ORVEX_METHOD(Public, WriteEventLabel), {"label"}).method(ORVEX_METHOD(Public, WriteEventValue), {"value"})
     .method(ORVEX_METHOD(Public, WriteItemId), {"id"}).method(ORVEX_METHOD(Public, WriteAmountText), {"text"})
     .method(ORVEX_METHOD(Public, WriteAmount), {"which", "amount"}).method(ORVEX_METHOD(Public, WriteLineName), {"name"})
     .method(ORVEX_METHOD(Public, WriteLineAmount), {"amount"}).method(ORVEX_METHOD(Public, WriteLineCount), {"count"})
     .method(ORVEX_METHOD(Public, WriteLineText), {"which", "text"}).method(ORVEX_METHOD(Public, WriteCode), {"code"})
     .method(ORVEX_METHOD(Public, WriteActionTexts), {"a", "b"}).method(ORVEX_METHOD(Public, WriteActionDetail), {"c", "urlEscape"})
     .method(ORVEX_METHOD(Public, WriteMeasureText), {"which", "text"}).method(ORVEX_METHOD(Public, WriteMeasureCount), {"count"})
     .method(ORVEX_METHOD(Public, WriteMeasureCountB), {"count"}).method(ORVEX_METHOD(Public, WriteMeasureDetail), {"which", "count"})
     .method(ORVEX_METHOD(Public, WriteFlagHitText), {"text"}).method(ORVEX_METHOD(Public, WriteFlagHitFlag), {"flag"})
     .method(ORVEX_METHOD(Public, WriteNumberedText), {"index", "text"})
     .method(ORVEX_METHOD(Public, WriteNumberedNumber), {"index", "number"})
     .method(ORVEX_METHOD(Public, WriteTextM), {"text"}).method(ORVEX_METHOD(Public, WriteTextN), {"text"})
     .method(ORVEX_METHOD(Public, ReportTextHit), {"a", "b", "c"})
     .method(ORVEX_METHOD(Public, ReportView), {"name"})
     .method(ORVEX_METHOD(Public, ReportEvent), {"category", "action", "label", "value"})
     .method(ORVEX_METHOD(Public, ReportAmountHit), {"id", "text", "amount1", "amount2", "amount3", "code"})
     .method(ORVEX_METHOD(Public, ReportLineHit), {"id", "name", "amount", "count", "text1", "text2", "code"})
     .method(ORVEX_METHOD(Public, ReportActionHit), {"a", "b", "c"})
     .method(ORVEX_METHOD(Public, ReportFlagHit), {"text", "flag"})
     .method(ORVEX_METHOD(Public, ReportMeasureHit), {"text1", "text2", "count", "text3"})
     .method(ORVEX_METHOD(Public, ReportMeasureDetailHit), {"count1", "count2", "count3", "count4", "count5"});
}
