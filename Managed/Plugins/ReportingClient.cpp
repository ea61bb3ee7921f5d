#include "Managed/Plugins/ReportingClient.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

constexpr const char* kHitKindNames[9] = {"text", "view", "event", "amount", "line", "action", "flag", "measure", "none"};
constexpr const char* kIdentityHead = "ver=1";
constexpr const char* kAccountKey = "&acct=";
constexpr const char* kInstallKey = "&inst=";
constexpr const char* kLabelKey = "&app=";
constexpr const char* kKindKey = "&kind=";
constexpr const char* kCacheKey = "&nocache=";
constexpr int32_t kCacheMask = 0x2f6b19a3;
constexpr int32_t kBuilderCapacity = 256;
constexpr int32_t kBuilderMaximum = 8192;

struct DeviceFamily {
    const char* word;
    bool fromMarker;
};
constexpr DeviceFamily kFamilies[] = {{"iPhone", false}, {"iPad", true}, {"iPod", false}};
constexpr const char* kVersionMarker = "OS";
constexpr const char* kAgentHead = "OrvexPlayer/1.0 (";
constexpr const char* kAgentSeparator = "; OS ";
constexpr const char* kAgentTail = ")";

bool Online() {
    return OrvexEngine::Application::get_internetReachability() != OrvexEngine::ReachabilityCode::NotReachable;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using System::String::Str;

void ReportingClient::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run([] { s_Instance = New<ReportingClient>(); });
}

void ReportingClient::ctor() {
    m_Builder = New<System::Text::StringBuilder>(ORVEX_FILE_ID::kBuilderCapacity, ORVEX_FILE_ID::kBuilderMaximum);
    m_Escaper = BindStaticDelegate<Escaper, ReportingClient>("UrlEscape");
    m_Kind = static_cast<int32_t>(HitKind::None);
}

ScriptRef<ReportingClient> ReportingClient::get_Instance() {
    EnsureStaticFields();
    return s_Instance;
}

Str ReportingClient::UrlEscape(const Str& text) { return OrvexEngine::WWW::EscapeURL(text); }

Str ReportingClient::NoEscape(const Str& text) { return text; }

void ReportingClient::SetEscaper(bool urlEscape) {
    m_Escaper = BindStaticDelegate<Escaper, ReportingClient>(urlEscape ? "UrlEscape" : "NoEscape");
}

Str ReportingClient::Escape(const Str& text) { return m_Escaper->Invoke(text); }

void ReportingClient::Init(const Str& trackingId, const Str& installId, const Str& appLabel, const Str& defaultViewTag,
                           bool usePreferredEndpoint) {
    m_TrackingId = Escape(trackingId);
    UsePreferredEndpoint = usePreferredEndpoint;
    m_InstallId = UrlEscape(installId);
    m_AppLabel = System::String::IsNullOrEmpty(appLabel) ? Str() : UrlEscape(appLabel);
    m_DefaultViewTag = System::String::IsNullOrEmpty(defaultViewTag) ? Str() : UrlEscape(defaultViewTag);
    OptOut = false;

    auto prefix = New<System::Text::StringBuilder>();
    prefix->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kIdentityHead))->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kAccountKey))->Append(m_TrackingId);
    prefix->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kInstallKey))->Append(m_InstallId);
    if (m_AppLabel) prefix->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kLabelKey))->Append(m_AppLabel);
    m_Prefix = prefix->ToString();

    Str agent = UserAgent();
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

bool ReportingClient::BeginHit(int32_t kind) {
    if (static_cast<uint32_t>(kind) > 8) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
    if (!ORVEX_FILE_ID::Online()) return false;
    m_Kind = kind;
    m_Builder->Clear();
    m_Builder->Append(m_Prefix)->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kKindKey))->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kHitKindNames[kind]));
    return true;
}

bool ReportingClient::Send() {
    if (OptOut) {
        m_Builder->Clear();
        m_Kind = static_cast<int32_t>(HitKind::None);
        return false;
    }
    if (m_Kind == static_cast<int32_t>(HitKind::None) || !ORVEX_FILE_ID::Online()) return false;
    AppendNumber(ORVEX_FILE_ID::kCacheKey, OrvexEngine::Random::Range(0, 2147483647) ^ ORVEX_FILE_ID::kCacheMask);
    auto bytes = ScriptRef<OrvexEngine::WWW::Bytes>::FromObject(System::Text::Encoding::get_UTF8()->GetBytes(m_Builder->ToString()).Object());
    m_Builder->Clear();
    m_Kind = static_cast<int32_t>(HitKind::None);
    const Str& address = UsePreferredEndpoint ? s_PreferredEndpoint : s_FallbackEndpoint;
    if (System::String::IsNullOrEmpty(address)) return false;
    if (m_Headers) New<OrvexEngine::WWW>(address, bytes, m_Headers);
    else New<OrvexEngine::WWW>(address, bytes);
    return true;
}

void ReportingClient::Append(const char* key, const Str& value) {
    m_Builder->Append(ScriptString::FromUtf8(key))->Append(value);
}

void ReportingClient::AppendNumber(const char* key, int64_t value) {
    m_Builder->Append(ScriptString::FromUtf8(key))->Append(value);
}

void ReportingClient::AppendPair(const char* key, int32_t width, int32_t height) {
    m_Builder->Append(ScriptString::FromUtf8(key))->Append(width)->Append(u'x')->Append(height);
}

void ReportingClient::WriteSessionMark(bool start) { m_Builder->Append(ScriptString::FromUtf8(start ? "&session=start" : "&session=end")); }

void ReportingClient::WriteScreenResolution(int32_t width, int32_t height) { AppendPair("&screen=", width, height); }

void ReportingClient::WriteViewportSize(int32_t width, int32_t height) { AppendPair("&viewport=", width, height); }

void ReportingClient::WriteColorDepth(int32_t bits) {
    AppendNumber("&depth=", bits);
    m_Builder->Append(ScriptString::FromUtf8("-bits"));
}

void ReportingClient::WriteLanguage(const Str& name) { Append("&lang=", Escape(name)); }

void ReportingClient::WriteViewName(const Str& name) { Append("&view=", Escape(name)); }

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

void ReportingClient::WriteNumberedText(int32_t index, const Str& text) {
    if (index < 1 || index > 200) return;
    AppendNumber("&n", index);
    Append("=", Escape(text));
}

void ReportingClient::WriteNumberedNumber(int32_t index, int64_t number) {
    if (index < 1 || index > 200) return;
    AppendNumber("&m", index);
    AppendNumber("=", number);
}

bool ReportingClient::ReportView(const Str& name) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::View));
    WriteViewTag(m_DefaultViewTag);
    WriteViewName(name);
    return Send();
}

bool ReportingClient::ReportEvent(const Str& category, const Str& action, const Str& label, int32_t value) {
    if (OptOut) return false;
    BeginHit(static_cast<int32_t>(HitKind::Event));
    WriteEventCategory(category);
    WriteEventAction(action);
    if (label) WriteEventLabel(label);
    WriteEventValue(value);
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

ORVEX_REGISTER(Plugins::ReportingClient, Plugins::kPluginsImage, "", "ReportingClient") {
    c.field(ORVEX_FIELD(Private, m_Prefix)).field(ORVEX_FIELD(Private, m_Builder)).field(ORVEX_FIELD(Private, m_Escaper))
     .field(ORVEX_FIELD(Private, m_TrackingId)).field(ORVEX_FIELD(Private, m_InstallId)).field(ORVEX_FIELD(Private, m_AppLabel))
     .field(ORVEX_FIELD(Private, m_DefaultViewTag)).field(ORVEX_FIELD(Private, m_Headers)).field(ORVEX_FIELD(Private, m_Kind))
     .field(ORVEX_FIELD(Public, UsePreferredEndpoint)).field(ORVEX_FIELD(Public, OptOut))
     .field(ORVEX_FIELD(Public, s_PreferredEndpoint)).field(ORVEX_FIELD(Public, s_FallbackEndpoint))
     .field(ORVEX_FIELD(Private, s_Instance))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), kNoAccessor)
     .method(ORVEX_METHOD(Public, Init), {"trackingId", "installId", "appLabel", "defaultViewTag", "usePreferredEndpoint"})
     .method(ORVEX_METHOD(Public, SetEscaper), {"urlEscape"})
     .method(ORVEX_STATIC_METHOD(Public, NoEscape), {"text"}).method(ORVEX_STATIC_METHOD(Private, UrlEscape), {"text"})
     .method(ORVEX_METHOD(Public, BeginHit), {"kind"}).method(ORVEX_METHOD(Public, Send))
     .method(ORVEX_METHOD(Public, WriteSessionMark), {"start"})
     .method(ORVEX_METHOD(Public, WriteScreenResolution), {"width", "height"})
     .method(ORVEX_METHOD(Public, WriteViewportSize), {"width", "height"})
     .method(ORVEX_METHOD(Public, WriteColorDepth), {"bits"}).method(ORVEX_METHOD(Public, WriteLanguage), {"name"})
     .method(ORVEX_METHOD(Public, WriteViewName), {"name"}).method(ORVEX_METHOD(Public, WriteViewTag), {"tag"})
     .method(ORVEX_METHOD(Public, WriteNumberedText), {"index", "text"})
     .method(ORVEX_METHOD(Public, WriteNumberedNumber), {"index", "number"})
     .method(ORVEX_METHOD(Public, ReportView), {"name"})
     .method(ORVEX_METHOD(Public, ReportEvent), {"category", "action", "label", "value"})
     .method(ORVEX_METHOD(Public, ReportActionHit), {"a", "b", "c"});
}
