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
    bool m_Overflow;  // the current hit outgrew the builder and will be dropped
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

    void WriteFixedFlagA();
    // Nothing below 0.
    void WriteCountA(int32_t count);
    void WriteSessionMark(bool start);
    // The choice-escaped writers pass the value through the escaper when `useEscaper` is set,
    // else through the URL escape.
    void WriteTextA(const Str& text, bool useEscaper);
    void WriteTextB(const Str& text);
    void WriteTextC(const Str& text);
    void WriteTextD(const Str& text);
    void WriteTextE(const Str& text, bool useEscaper);
    void WriteTextF(const Str& text, bool useEscaper);
    void WriteTextG(const Str& text);
    void WriteTextH(const Str& text);
    void WriteTextI(const Str& text);
    void WriteScreenResolution(int32_t width, int32_t height);
    void WriteViewportSize(int32_t width, int32_t height);
    void WriteTextJ(const Str& text);
    void WriteColorDepth(int32_t bits);
    void WriteLanguage(const Str& name);
    void WriteFlagB(bool flag);
    void WriteTriple(int32_t first, int32_t second, int32_t third);
    void WriteFixedFlagC();
    void WriteTextK(const Str& text, bool useEscaper);
    void WriteTextHitTexts(const Str& a, const Str& b, const Str& c, bool useEscaper);
    void WriteViewName(const Str& name);
    void WriteTextL(const Str& text);
    // The default view tag when `tag` is null.
    void WriteViewTag(const Str& tag);
    void WriteEventCategory(const Str& category);
    void WriteEventAction(const Str& action);
    void WriteEventLabel(const Str& label);
    // Nothing below 0.
    void WriteEventValue(int32_t value);
    // Kinds 3 and 4.
    void WriteItemId(const Str& id);
    void WriteAmountText(const Str& text);
    void WriteAmount(int32_t which, double amount);
    void WriteLineName(const Str& name);
    void WriteLineAmount(double amount);
    void WriteLineCount(int32_t count);
    void WriteLineText(int32_t which, const Str& text);
    // Kinds 3 and 4.
    void WriteCode(const Str& code);
    void WriteActionTexts(const Str& a, const Str& b);
    void WriteActionDetail(const Str& c, bool urlEscape);
    void WriteMeasureText(int32_t which, const Str& text);
    void WriteMeasureCount(int32_t count);
    void WriteMeasureCountB(int32_t count);
    // Counts 1..5.
    void WriteMeasureDetail(int32_t which, int32_t count);
    void WriteFlagHitText(const Str& text);
    void WriteFlagHitFlag(bool flag);
    // Only for an index 1..200.
    void WriteNumberedText(int32_t index, const Str& text);
    void WriteNumberedNumber(int32_t index, int64_t number);
    void WriteTextM(const Str& text);
    void WriteTextN(const Str& text);

    bool ReportTextHit(const Str& a, const Str& b, const Str& c);
    bool ReportView(const Str& name);
    // A null label writes no label; a value below 0 writes no value.
    bool ReportEvent(const Str& category, const Str& action, const Str& label, int32_t value);
    // Empty texts and zero amounts are left out.
    bool ReportAmountHit(const Str& id, const Str& text, double amount1, double amount2, double amount3, const Str& code);
    bool ReportLineHit(const Str& id, const Str& name, double amount, int32_t count, const Str& text1, const Str& text2, const Str& code);
    bool ReportActionHit(const Str& a, const Str& b, const Str& c);
    bool ReportFlagHit(const Str& text, bool flag);
    // Empty texts and negative counts are left out.
    bool ReportMeasureHit(const Str& text1, const Str& text2, int32_t count, const Str& text3);
    bool ReportMeasureDetailHit(int32_t count1, int32_t count2, int32_t count3, int32_t count4, int32_t count5);

private:
    static void EnsureStaticFields();
    static inline ScriptRef<ReportingClient> s_Instance;
    static Str UrlEscape(const Str& text);
    static Str UserAgent();
    void EndHit();
    void Put(const Str& text);
    void Put(const char* text);
    void Append(const char* key, const Str& value);
    void AppendNumber(const char* key, int64_t value);
    void AppendPair(const char* key, int32_t width, int32_t height);
    void AppendAmount(const char* key, double amount);
    void AppendEscaped(const char* key, const Str& value) { Append(key, Escape(value)); }
    void AppendChoice(const char* key, const Str& value, bool useEscaper) { Append(key, useEscaper ? Escape(value) : UrlEscape(value)); }
    bool IsKind(HitKind kind) const { return m_Kind == static_cast<int32_t>(kind); }
    bool IsItemKind() const { return IsKind(HitKind::Amount) || IsKind(HitKind::Line); }
    Str Escape(const Str& text);
};

}  // namespace Plugins
