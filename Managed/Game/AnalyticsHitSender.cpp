/*
 * Builds the whole query string of a hit from the caller's texts and a few device values, then
 * opens it as a web request. TrackPage is TrackEvent with no event text, and TrackEvent has
 * EnsureDefaults fill the account and site before it reads them. The account, the site and the
 * parameter table are static, so all callers share them and the table is emptied for each hit.
 */
#include "Managed/Game/AnalyticsHitSender.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using Str = Game::AnalyticsHitSender::Str;

constexpr char kAccountDefault[] = "game-account";
constexpr char kSiteDefault[] = "game.local";

constexpr int32_t kSmallRandomMin = 10000000, kSmallRandomEnd = 99999999;
// The upper end still fits in 32 bits, and numbers in this range have ten digits where those in
// the smaller one have eight.
constexpr int32_t kLargeRandomMin = 1000000000, kLargeRandomEnd = 2000000000;

// The visitor cookie text's pieces.
constexpr char kCookieFirstName[] = "visitor";
constexpr char kCookieSecondName[] = "origin";
constexpr char kAssign[] = "=";
constexpr char kDot[] = ".";
constexpr char kCookieTail[] = ".1";
constexpr char kCookieEnd[] = ";";
constexpr char kCookieTail2[] = "+";
constexpr char kCampaignLead[] = ".1.1.";
constexpr char kCampaignKeyA[] = "source";
constexpr char kCampaignKeyB[] = "medium";
constexpr char kCampaignKeyC[] = "term";
constexpr char kCampaignOpen[] = "(";
// Carries the closing bracket and the bar, so that after kCampaignOpen it reads (none)|.
constexpr char kSourceText[] = "none)|";
constexpr char kCampaignValueC[] = "none";

// The event text: (category*action*label)(value), or (category*action) without a label.
constexpr char kEventOpen[] = "(";
constexpr char kEventSep[] = "*";
constexpr char kEventValueOpen[] = ")(";
constexpr char kEventClose[] = ")";

constexpr char kPairSign[] = "=";
constexpr char kPairSep[] = "&";
constexpr char kQueryStart[] = "?";
constexpr char kScreenSep[] = "x";

std::string Text(const Str& s) { return s ? ToUtf8(s) : std::string(); }

std::string Escaped(const std::string& value) { return ToUtf8(OrvexEngine::WWW::EscapeURL(ScriptString::FromUtf8(value))); }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void AnalyticsHitSender::EnsureDefaults() {
    if (configured) return;
    configured = true;
    account = ScriptString::FromUtf8(kAccountDefault);
    site = ScriptString::FromUtf8(kSiteDefault);
}

void AnalyticsHitSender::Configure(const Str& newAccount, const Str& newSite) {
    // Runs the defaults now so that their flag is already set; otherwise the first TrackEvent
    // would put them over the values given here.
    EnsureDefaults();
    account = newAccount;
    site = newSite;
}

int64_t AnalyticsHitSender::UnixTime() {
    const System::TimeSpan since = System::DateTime::get_Now() - System::DateTime::FromParts(1970, 1, 1);
    // Widened at the first factor, so the whole sum is done in 64 bits. A span of 1 day, 2 hours,
    // 3 minutes and 4 seconds gives 26 hours, then 1563 minutes, then 93784 seconds.
    return ((int64_t(since.get_Days()) * 24 + since.get_Hours()) * 60 + since.get_Minutes()) * 60 + since.get_Seconds();
}

void AnalyticsHitSender::TrackPage(const Str& page) {
    TrackEvent(page, System::String::get_Empty(), System::String::get_Empty(), System::String::get_Empty(), 0);
}

void AnalyticsHitSender::TrackEvent(const Str& page, const Str& category, const Str& action, const Str& label,
                                    int32_t value) {
    EnsureDefaults();
    if (System::String::IsNullOrEmpty(site) || System::String::IsNullOrEmpty(Endpoint)) return;
    const std::string small = std::to_string(OrvexEngine::Random::Range(kSmallRandomMin, kSmallRandomEnd));
    const std::string large = std::to_string(OrvexEngine::Random::Range(kLargeRandomMin, kLargeRandomEnd));
    const std::string now = std::to_string(UnixTime());

    // With small 12345678, large 1500000000 and now 100 this half reads
    // 12345678.1500000000.100.100.100.1;+ because the one timestamp fills all three time places.
    const std::string first = small + kDot + large + kDot + now + kDot + now + kDot + now + kCookieTail + kCookieEnd + kCookieTail2;
    const std::string campaign = std::string(kCampaignKeyA) + kAssign + kCampaignOpen + kSourceText + kCampaignKeyB + kAssign +
                                 kCampaignOpen + kSourceText + kCampaignKeyC + kAssign + kCampaignValueC + kCookieEnd;
    // Repeats the small number and the time, so both halves of the cookie agree:
    // 12345678.100.1.1.source=(none)|medium=(none)|term=none;
    const std::string second = small + kDot + now + kCampaignLead + campaign;
    const std::string cookie = std::string(kCookieFirstName) + kAssign + first + kCookieSecondName + kAssign + second;
    // An empty page is replaced by the name of the loaded level, and the result serves as both
    // title and page.
    const std::string shownPage = System::String::IsNullOrEmpty(page) ? Text(OrvexEngine::Application::get_loadedLevelName()) : Text(page);

    if (!parameters) parameters = New<System::Dictionary<Str, Str>>();
    // The event and type pairs are set only for some hits, so without this a page hit would carry
    // those of the event before it.
    parameters->Clear();
    // Every value is escaped, so no text can add or change a pair of the request.
    const auto put = [&](const char* key, const std::string& text) {
        parameters->set_Item(ScriptString::FromUtf8(key), ScriptString::FromUtf8(Escaped(text)));
    };
    put("ver", "1");
    put("rnd", large);
    put("site", Text(site));
    put("charset", "UTF-8");
    put("screen", std::to_string(OrvexEngine::Screen::get_width()) + kScreenSep + std::to_string(OrvexEngine::Screen::get_height()));
    put("depth", "24-bit");
    put("lang", "en");
    put("plugins", "0");
    put("player", "-");
    put("title", shownPage);
    put("rnd2", large);
    put("extra", "-");
    put("page", shownPage);
    put("account", Text(account));
    put("cookie", cookie);
    // Category A, action b, label c and value 7 give (A*b*c)(7); without a label it is (A*b) and
    // the value is left out. If category or action is empty, as from TrackPage, neither event nor
    // type is sent.
    if (!System::String::IsNullOrEmpty(category) && !System::String::IsNullOrEmpty(action)) {
        std::string event = std::string(kEventOpen) + Text(category) + kEventSep + Text(action);
        if (!System::String::IsNullOrEmpty(label)) event += kEventSep + Text(label) + kEventValueOpen + std::to_string(value) + kEventClose;
        else event += kEventClose;
        put("event", event);
        put("type", "event");
    }
    std::string url = Text(Endpoint) + kQueryStart;
    bool firstPair = true;
    for (const auto& pair : *parameters) {
        if (!firstPair) url += kPairSep;
        firstPair = false;
        // Keys go in as they are, being the fixed names above; the values were already escaped in
        // put.
        url += Text(pair.Key) + kPairSign + Text(pair.Value);
    }
    New<OrvexEngine::WWW>(ScriptString::FromUtf8(url));   // fire and forget
}

}  // namespace Game

ORVEX_REGISTER(Game::AnalyticsHitSender, Game::kGameImage, "", "AnalyticsHitSender") {
    c.field(ORVEX_FIELD(Public, Endpoint)).field(ORVEX_FIELD(Private, account)).field(ORVEX_FIELD(Private, site))
     .field(ORVEX_FIELD(Private, parameters)).field(ORVEX_FIELD(Private, configured))
     .method(ORVEX_STATIC_METHOD(Public, TrackEvent), {"page", "category", "action", "label", "value"})
     .method(ORVEX_STATIC_METHOD(Public, TrackPage), {"page"})
     .method(ORVEX_STATIC_METHOD(Public, Configure), {"account", "site"})
     .method(ORVEX_STATIC_METHOD(Public, UnixTime));
}
