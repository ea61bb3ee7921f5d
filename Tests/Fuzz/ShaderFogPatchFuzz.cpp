// Patches fog into a vertex and a fragment text (split at the first zero byte), in every mode and form.
#include <cstdlib>
#include <string>

#include "Runtime/Core/Platform/ShaderFogPatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string vertex = input.substr(0, split);
    const std::string fragment = split == std::string::npos ? std::string() : input.substr(split + 1);
    GetGLSLVersion(vertex);
    FogVaryingsFit(vertex, 8);
    for (int mode = 0; mode <= 4; ++mode) {
        for (bool premultiplied : {false, true}) {
            std::string v = vertex, f = fragment;
            const bool patched = PatchShaderFog(v, f, mode, premultiplied);
            // The vertex text only gains text; the fragment's output may be renamed to a shorter name
            // ("_glesFragData[0]" to "_patchFragColor"), so it may shrink.
            if (v.size() < vertex.size()) std::abort();
            if (patched && f.find("_patchFragColor") == std::string::npos) std::abort();
        }
    }
    return 0;
}
