// Usage hits for the reporting service: each hit is one form post of an identity prefix, the hit
// kind and its parameters. Nothing is queued or retried; a hit that cannot go is dropped. With no
// endpoint address set nothing is posted.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace System::Text { class StringBuilder; }

namespace Plugins {

class ReportingClient final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ReportingClient);
public:
    using Str = ScriptRef<ScriptString>;
    using Escaper = System::Func<Str, Str>;
    using Headers = System::Dictionary<Str, Str>;

    enum class HitKind : int32_t { Text = 0, View = 1, Event = 2, Amount = 3, Line = 4, Action = 5, Flag = 6, Measure = 7, None = 8 };

    ScriptRef<ScriptString> m_Prefix;
    ScriptRef<System::Text::StringBuilder> m_Builder;
    ScriptRef<Escaper> m_Escaper;
    ScriptRef<ScriptString> m_TrackingId;
    ScriptRef<ScriptString> m_InstallId;
    ScriptRef<ScriptString> m_AppLabel;
    ScriptRef<ScriptString> m_DefaultViewTag;
    ScriptRef<Headers> m_Headers;
    int32_t m_Kind;
    bool UsePreferredEndpoint;
    bool OptOut;

    // The two hit-collection addresses; empty (nothing posted) unless set.
    static inline ScriptRef<ScriptString> s_PreferredEndpoint;
    static inline ScriptRef<ScriptString> s_FallbackEndpoint;

    void ctor();
    static ScriptRef<ReportingClient> get_Instance();

    void Init(const Str& trackingId, const Str& installId, const Str& appLabel, const Str& defaultViewTag,
              bool usePreferredEndpoint);
    void SetEscaper(bool urlEscape);
    static Str NoEscape(const Str& text);

    // False, changing nothing, when the device is offline; IndexOutOfRangeException outside 0..8.
    bool BeginHit(int32_t kind);
    // False when opted out (the builder is emptied), when no hit is begun or when offline.
    bool Send();

    void WriteSessionMark(bool start);
    void WriteScreenResolution(int32_t width, int32_t height);
    void WriteViewportSize(int32_t width, int32_t height);
    void WriteColorDepth(int32_t bits);
    void WriteLanguage(const Str& name);
    void WriteViewName(const Str& name);
    // The default view tag when `tag` is null.
    void WriteViewTag(const Str& tag);
    void WriteEventCategory(const Str& category);
    void WriteEventAction(const Str& action);
    void WriteEventLabel(const Str& label);
    // Nothing below 0.
    void WriteEventValue(int32_t value);
    void WriteActionTexts(const Str& a, const Str& b);
    void WriteActionDetail(const Str& c, bool urlEscape);
    // Only for an index 1..200.
    void WriteNumberedText(int32_t index, const Str& text);
    void WriteNumberedNumber(int32_t index, int64_t number);

    bool ReportView(const Str& name);
    // A null label writes no label; a value below 0 writes no value.
    bool ReportEvent(const Str& category, const Str& action, const Str& label, int32_t value);
    bool ReportActionHit(const Str& a, const Str& b, const Str& c);

private:
    static void EnsureStaticFields();
    static inline ScriptRef<ReportingClient> s_Instance;
    static Str UrlEscape(const Str& text);
    static Str UserAgent();
    void Append(const char* key, const Str& value);
    void AppendNumber(const char* key, int64_t value);
    void AppendPair(const char* key, int32_t width, int32_t height);
    Str Escape(const Str& text);
};

}  // namespace Plugins
