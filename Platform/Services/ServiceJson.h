// JSON text pieces that the service stand-ins put into their messages.
#pragma once
#include <string>

// The text as a JSON string: quotes and backslashes escaped, control bytes as \u00XX.
std::string JsonQuoted(const std::string& text);
