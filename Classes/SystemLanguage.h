// The engine's language number for a preferred-language code such as "pt-BR".
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t kSystemLanguageUnknown = 40;

// Looks up the first two characters; kSystemLanguageUnknown when they match no language.
int32_t SystemLanguageFromCode(const std::string& code);
