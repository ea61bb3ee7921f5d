#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"

#include <map>

namespace { namespace ORVEX_FILE_ID {

const char* const kBuiltinKeywords[] = {
    "SPOT", "DIRECTIONAL", "DIRECTIONAL_COOKIE", "POINT", "POINT_COOKIE", "SHADOWS_OFF", "SHADOWS_DEPTH",
    "SHADOWS_SCREEN", "SHADOWS_CUBE", "SHADOWS_SOFT", "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE", "LIGHTMAP_OFF",
    "LIGHTMAP_ON", "DIRLIGHTMAP_OFF", "DIRLIGHTMAP_ON", "VERTEXLIGHT_ON", "SOFTPARTICLES_ON", "HDR_LIGHT_PREPASS_ON"};

std::map<std::string, int>* s_Registry = nullptr;

int Register(std::map<std::string, int>& registry, const std::string& name) {
    const auto found = registry.find(name);
    if (found != registry.end()) return found->second;
    if (registry.size() >= ShaderKeywords::kMaxKeywords) return ShaderKeywords::kMaxKeywords;
    const int index = (int)registry.size();
    registry.emplace(name, index);
    return index;
}

}}  // namespace ::ORVEX_FILE_ID

namespace ShaderKeywords {

int Create(const std::string& name) {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) {
        s_Registry = new std::map<std::string, int>();
        for (const char* keyword : kBuiltinKeywords) Register(*s_Registry, keyword);
    }
    return Register(*s_Registry, name);
}

void Cleanup() {
    using namespace ORVEX_FILE_ID;
    delete s_Registry;
    s_Registry = nullptr;
}

}  // namespace ShaderKeywords
