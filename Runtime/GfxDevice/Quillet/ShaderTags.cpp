#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

#include <map>

#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const { return StrICmp(a.c_str(), b.c_str()) < 0; }
};

std::map<std::string, int, CaseInsensitiveLess>& GetTags() {
    static std::map<std::string, int, CaseInsensitiveLess> s_Tags;
    return s_Tags;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

int GetShaderTagID(const std::string& text) {
    auto& tags = ORVEX_FILE_ID::GetTags();
    const int next = (int)tags.size();
    return tags.emplace(text, next).first->second;
}

std::string GetShaderTagName(int id) {
    for (const auto& entry : ORVEX_FILE_ID::GetTags())
        if (entry.second == id) return entry.first;
    return "<unknown tag>";
}

void ClearShaderTags() { ORVEX_FILE_ID::GetTags().clear(); }

}  // namespace Quillet
