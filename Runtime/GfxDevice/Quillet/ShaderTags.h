// Shader tag names and values as dense integer ids, compared without regard to ASCII case.
#pragma once
#include <string>

namespace Quillet {

int GetShaderTagID(const std::string& text);
std::string GetShaderTagName(int id);  // "<unknown tag>" for an id never handed out
void ClearShaderTags();

}  // namespace Quillet
