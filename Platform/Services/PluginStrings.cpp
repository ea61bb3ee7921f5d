/*
 * Converts strings both ways; each copy is one byte longer than the text, for the closing zero.
 */
#include "Platform/Services/PluginStrings.h"

#include <cstdlib>
#include <cstring>

std::string PluginText(const char* text) { return text != nullptr ? text : ""; }

char* PluginCopy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
