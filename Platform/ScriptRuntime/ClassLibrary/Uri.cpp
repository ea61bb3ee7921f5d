/*
 * Splits a URI string into its parts, joins them again on request, and escapes or unescapes data
 * strings. The constructor cuts pieces off in a fixed order: scheme, authority, fragment, query,
 * then user info and port out of the authority; what remains is the path. It works on locals and
 * fills the fields only after each check has passed. The getters here rebuild their text from
 * those fields, relying on the query and fragment keeping their leading '?' and '#'. The two
 * escape functions are static and use none of this state.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Uri.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cctype>
#include <string>

namespace { namespace ORVEX_FILE_ID {

[[noreturn]] void RaiseInvalid(const char* why) { RaiseSystemException("UriFormatException", std::string("Invalid URI: ") + why); }

// Expects a lower-case scheme, as the constructor passes it. -1 stands for a scheme without a
// default port here, such as "file".
int32_t DefaultPort(const std::string& scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    if (scheme == "ftp") return 21;
    return -1;
}

std::string Lower(std::string text) {
    // The cast matters because std::tolower is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System {

void Uri::ctor(const ScriptRef<ScriptString>& uriString) {
    using namespace ORVEX_FILE_ID;
    if (!uriString) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: uriString");
    std::string text = uriString->ToUtf8();
    const size_t begin = text.find_first_not_of(" \t\r\n"), end = text.find_last_not_of(" \t\r\n");
    // Text made only of blanks is stopped here, before substr is called with npos as its start,
    // which would throw.
    if (begin == std::string::npos) RaiseInvalid("The URI is empty.");
    text = text.substr(begin, end - begin + 1);
    // The scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
    const size_t colon = text.find(':');
    // With no colon, or with nothing or a non-letter in front of it, there is no scheme, so
    // relative references such as "a/b" are rejected.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        RaiseInvalid("The format of the URI could not be determined.");
    for (size_t i = 0; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])) && text[i] != '+' && text[i] != '-' && text[i] != '.')
            RaiseInvalid("The format of the URI could not be determined.");
    const std::string schemeText = Lower(text.substr(0, colon));
    std::string rest = text.substr(colon + 1);
    std::string authority;
    // The authority ends at the first '/', '?' or '#', or at the end of the text: "//h:81/a?b#c"
    // gives authority "h:81" and leaves "/a?b#c".
    if (rest.compare(0, 2, "//") == 0) {
        const size_t stop = rest.find_first_of("/?#", 2);
        authority = rest.substr(2, stop == std::string::npos ? std::string::npos : stop - 2);
        rest = stop == std::string::npos ? "" : rest.substr(stop);
    } else if (schemeText != "mailto" && schemeText != "urn" && schemeText != "data") {
        // A scheme other than the three above needs "//". This also turns away a drive path such
        // as "C:\data", whose drive letter reads as scheme "c".
        RaiseInvalid("The format of the URI could not be determined.");
    }
    // The fragment is cut before the query because a '?' after '#' belongs to the fragment:
    // "/a#b?c" has fragment "#b?c" and no query.
    const size_t hash = rest.find('#');
    const std::string fragmentText = hash == std::string::npos ? "" : rest.substr(hash);
    if (hash != std::string::npos) rest.resize(hash);
    const size_t question = rest.find('?');
    const std::string queryText = question == std::string::npos ? "" : rest.substr(question);
    if (question != std::string::npos) rest.resize(question);

    std::string user, hostText = authority;
    // The last '@' separates user info from host, so an earlier one stays in the user info.
    if (const size_t at = authority.rfind('@'); at != std::string::npos) {
        user = authority.substr(0, at);
        hostText = authority.substr(at + 1);
    }
    int32_t portNumber = DefaultPort(schemeText);
    bool defaultPort = true;
    const size_t portColon = hostText.rfind(':');
    // A ']' after the last colon means the colon lies inside a bracketed IPv6 address: "[::1]" has
    // no port, while "[::1]:81" has port 81.
    if (portColon != std::string::npos && hostText.find(']', portColon) == std::string::npos) {
        const std::string digits = hostText.substr(portColon + 1);
        hostText.resize(portColon);
        // A colon with nothing after it is dropped and the default port stays.
        if (!digits.empty()) {
            int64_t value = 0;
            for (char c : digits) {
                // The limit is tested at each digit, so value cannot overflow however long the
                // digits run. The digit test comes first, so other characters never enter the sum.
                if (!std::isdigit(static_cast<unsigned char>(c)) || (value = value * 10 + (c - '0')) > 65535)
                    RaiseInvalid("Invalid port specified.");
            }
            // A port written out but equal to the scheme's default still counts as default, so
            // "http" with ":80" is later printed without it.
            defaultPort = value == portNumber;
            portNumber = static_cast<int32_t>(value);
        }
    }
    if (!authority.empty() || schemeText == "http" || schemeText == "https") {
        // Only "file" may have an authority without a host; "user@" alone is refused for other
        // schemes.
        if (hostText.empty() && schemeText != "file") RaiseInvalid("The hostname could not be parsed.");
        for (char c : hostText)
            if (std::isspace(static_cast<unsigned char>(c)) || c == '\\' || c == '<' || c == '>' || c == '"')
                RaiseInvalid("The hostname could not be parsed.");
    }
    // Query and fragment are already cut off, so a host followed directly by "?x" gets path "/"
    // and query "?x".
    if (rest.empty() && !authority.empty()) rest = "/";
    scheme = ScriptString::FromUtf8(schemeText);
    userInfo = ScriptString::FromUtf8(user);
    // Scheme and host are stored in lower case; user info, path, query and fragment keep the case
    // they were written in.
    host = ScriptString::FromUtf8(Lower(hostText));
    path = ScriptString::FromUtf8(rest);
    query = ScriptString::FromUtf8(queryText);
    fragment = ScriptString::FromUtf8(fragmentText);
    port = portNumber;
    isDefaultPort = defaultPort;
}

ScriptRef<ScriptString> Uri::get_PathAndQuery() { return ScriptString::FromUtf8(ToUtf8(path) + ToUtf8(query)); }

ScriptRef<ScriptString> Uri::get_AbsoluteUri() {
    std::string text = ToUtf8(scheme) + ":";
    // The slashes are written for "file" even with an empty host, while "mailto:a" has neither
    // host nor leading slash and is joined without them.
    if (!ToUtf8(host).empty() || ToUtf8(scheme) == "file" || ToUtf8(path).compare(0, 1, "/") == 0) {
        text += "//";
        if (!ToUtf8(userInfo).empty()) text += ToUtf8(userInfo) + "@";
        text += ToUtf8(host);
        // A scheme without a known port keeps isDefaultPort true when none was given, so the -1 is
        // never printed.
        if (!isDefaultPort) text += ":" + std::to_string(port);
    }
    return ScriptString::FromUtf8(text + ToUtf8(path) + ToUtf8(query) + ToUtf8(fragment));
}

bool Uri::get_IsFile() { return ToUtf8(scheme) == "file"; }

ScriptRef<ScriptString> Uri::EscapeDataString(const ScriptRef<ScriptString>& stringToEscape) {
    if (!stringToEscape) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: stringToEscape");
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // Works on UTF-8 bytes, not characters, so one non-ASCII character becomes several escapes:
    // U+00E9 gives "%C3%A9". The unsigned type keeps both kHex indexes within 0 to 15.
    for (unsigned char c : stringToEscape->ToUtf8()) {
        if (ORVEX_FILE_ID::IsUnreserved(c)) out += char(c);
        else { out += '%'; out += kHex[c >> 4]; out += kHex[c & 15]; }
    }
    return ScriptString::FromUtf8(out);
}

ScriptRef<ScriptString> Uri::UnescapeDataString(const ScriptRef<ScriptString>& stringToUnescape) {
    using namespace ORVEX_FILE_ID;
    if (!stringToUnescape) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: stringToUnescape");
    const std::string text = stringToUnescape->ToUtf8();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text and be valid hex; otherwise the '%' is copied as it
        // stands, as in "a%4" or "%zz".
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        // Skipping the two digits makes this a single pass: "%2541" gives "%41" and is not decoded
        // again. A '+' stays a '+'.
        if (low >= 0) { out += char(high * 16 + low); i += 2; }
        else out += text[i];
    }
    // Escapes that decode to invalid UTF-8 stay as written.
    ScriptRef<ScriptString> decoded = ScriptString::FromUtf8(out);
    // The fallback covers the whole input: when decoded is null, escapes that were valid by
    // themselves are returned undecoded too.
    return decoded ? decoded : stringToUnescape;
}

}  // namespace System

ORVEX_REGISTER(System::Uri, kCoreLibraryImage, "System", "Uri") {
    c.field(ORVEX_FIELD(Private, scheme)).field(ORVEX_FIELD(Private, userInfo)).field(ORVEX_FIELD(Private, host))
     .field(ORVEX_FIELD(Private, path)).field(ORVEX_FIELD(Private, query)).field(ORVEX_FIELD(Private, fragment))
     .field(ORVEX_FIELD(Private, port)).field(ORVEX_FIELD(Private, isDefaultPort))
     .ctor(ORVEX_METHOD(Public, ctor), {"uriString"})
     .method(ORVEX_METHOD(Public, get_Scheme)).method(ORVEX_METHOD(Public, get_Host)).method(ORVEX_METHOD(Public, get_UserInfo))
     .method(ORVEX_METHOD(Public, get_Port)).method(ORVEX_METHOD(Public, get_IsDefaultPort)).method(ORVEX_METHOD(Public, get_AbsolutePath))
     .method(ORVEX_METHOD(Public, get_Query)).method(ORVEX_METHOD(Public, get_Fragment)).method(ORVEX_METHOD(Public, get_PathAndQuery))
     .method(ORVEX_METHOD(Public, get_AbsoluteUri)).method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, get_IsFile))
     .method(ORVEX_STATIC_METHOD(Public, EscapeDataString), {"stringToEscape"})
     .method(ORVEX_STATIC_METHOD(Public, UnescapeDataString), {"stringToUnescape"});
}
