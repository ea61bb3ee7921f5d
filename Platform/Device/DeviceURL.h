// A URL's parts as the platform's URL object reports them. Only the parts the shell reads.
#pragma once
#include <string>
#include <vector>

struct DeviceURL {
    std::string absoluteString;
    std::string scheme;  // lowercase
    std::string host;
    std::string path;
    // "/" first for an absolute path, then each non-empty segment: "/register/done" gives
    // "/", "register", "done".
    std::vector<std::string> PathComponents() const;
};

// False when the text has no scheme (a letter, then letters, digits, "+", "-" or "."; then
// ":") or holds blanks or control characters: the platform makes no URL object from it.
bool ParseDeviceURL(const std::string& text, DeviceURL& url);
