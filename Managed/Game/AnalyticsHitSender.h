// One analytics event as one fire-and-forget GET to the hit endpoint: fixed account and site
// values, random cache numbers, a timestamp, the screen size, the page, the event text and a
// visitor cookie text, every value URL-escaped. With no endpoint or no site value nothing is sent.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class AnalyticsHitSender final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnalyticsHitSender);
public:
    using Str = ScriptRef<ScriptString>;

    // The hit endpoint's address: a setting, empty (nothing sent) unless set.
    static inline Str Endpoint;

    static void TrackEvent(const Str& page, const Str& category, const Str& action, const Str& label, int32_t value);
    static void TrackPage(const Str& page);
    static void Configure(const Str& account, const Str& site);
    // Whole seconds since 1970-01-01, in 64 bits.
    static int64_t UnixTime();

private:
    static inline Str account;
    static inline Str site;
    static inline ScriptRef<System::Dictionary<Str, Str>> parameters;
    static inline bool configured;

    // The class's static initialiser: the default account and site values on first use.
    static void EnsureDefaults();
};

}  // namespace Game
