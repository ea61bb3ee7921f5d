// Strings across the plugin entries: UTF-8 in (null reads as empty), malloc'd copies out, which
// the managed marshaller frees.
#pragma once
#include <string>

std::string PluginText(const char* text);
// Null when memory runs out.
char* PluginCopy(const std::string& text);
