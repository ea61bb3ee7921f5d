/*
 * Splits a URL's text into scheme, host and path by searching for delimiters, without decoding
 * escapes. ParseDeviceURL fills the parts, and PathComponents later cuts the stored path into
 * segments on demand.
 */
#include "Platform/Device/DeviceURL.h"

#include <cctype>

namespace { namespace ORVEX_FILE_ID {

bool IsSchemeCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

}}  // namespace ::ORVEX_FILE_ID

std::vector<std::string> DeviceURL::PathComponents() const {
    std::vector<std::string> components;
    if (!path.empty() && path[0] == '/') components.push_back("/");
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) components.push_back(path.substr(start, end - start));
        // Steps past the slash; with no slash left, end is the path's size, so this ends the loop.
        // "/a//b/" gives "/", "a" and "b".
        start = end + 1;
    }
    return components;
}

bool ParseDeviceURL(const std::string& text, DeviceURL& url) {
    url = DeviceURL();
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (size_t i = 0; i < colon; ++i) {
        if (!ORVEX_FILE_ID::IsSchemeCharacter(text[i])) return false;
        url.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    url.absoluteString = text;
    std::string rest = text.substr(colon + 1);
    // The query and fragment go first, so a slash, "@" or colon inside them can't be taken for
    // part of the host or path.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.compare(0, 2, "//") == 0) {
        const size_t pathStart = rest.find('/', 2);
        std::string authority = rest.substr(2, pathStart == std::string::npos ? std::string::npos : pathStart - 2);
        // The last "@" ends the user information: "me@x@host:80" leaves "host:80", and cutting at
        // the colon leaves "host".
        const size_t at = authority.rfind('@');
        if (at != std::string::npos) authority.erase(0, at + 1);
        url.host = authority.substr(0, authority.find(':'));
        url.path = pathStart == std::string::npos ? std::string() : rest.substr(pathStart);
    } else {
        url.path = rest;
    }
    return true;
}
