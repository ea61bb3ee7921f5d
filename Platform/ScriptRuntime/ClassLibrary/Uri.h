// System.Uri: an absolute URI split into its parts ("scheme://user@host:port/path?query#fragment").
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System {

class Uri final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Uri);
public:
    // UriFormatException for a relative or malformed text, ArgumentNullException for null.
    void ctor(const ScriptRef<ScriptString>& uriString);
    ScriptRef<ScriptString> get_Scheme() { return scheme; }
    ScriptRef<ScriptString> get_Host() { return host; }
    ScriptRef<ScriptString> get_UserInfo() { return userInfo; }
    // The scheme's default port when none is given; -1 for a scheme with none.
    int32_t get_Port() { return port; }
    bool get_IsDefaultPort() { return isDefaultPort; }
    ScriptRef<ScriptString> get_AbsolutePath() { return path; }
    // With its '?' and '#'; "" when absent.
    ScriptRef<ScriptString> get_Query() { return query; }
    ScriptRef<ScriptString> get_Fragment() { return fragment; }
    ScriptRef<ScriptString> get_PathAndQuery();
    // The normalised whole: lower-case scheme and host, a default port left out.
    ScriptRef<ScriptString> get_AbsoluteUri();
    ScriptRef<ScriptString> ToString() override { return get_AbsoluteUri(); }
    bool get_IsFile();
    // Percent-encodes everything but the unreserved characters, as UTF-8.
    static ScriptRef<ScriptString> EscapeDataString(const ScriptRef<ScriptString>& stringToEscape);
    // Decodes %XX escapes that form UTF-8; others stay as written.
    static ScriptRef<ScriptString> UnescapeDataString(const ScriptRef<ScriptString>& stringToUnescape);

    ScriptRef<ScriptString> scheme;
    ScriptRef<ScriptString> userInfo;
    ScriptRef<ScriptString> host;
    ScriptRef<ScriptString> path;
    ScriptRef<ScriptString> query;
    ScriptRef<ScriptString> fragment;
    int32_t port;
    bool isDefaultPort;
};

}  // namespace System
