// Splits a program text into its sections and adds the fragment precision, as program creation does.
#include <cstdlib>
#include <string>

#include "Runtime/GfxDevice/GLES/GlslShaderText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string vertex, withoutVertex, fragment, common;
    ExtractShaderSection(text, "VERTEX", vertex, withoutVertex);
    ExtractShaderSection(withoutVertex, "FRAGMENT", fragment, common);
    if (vertex.size() + withoutVertex.size() > text.size()) std::abort();  // cutting never adds text
    const std::string precise = AddFragmentPrecision(common + fragment, false);
    if (precise.size() < common.size() + fragment.size()) std::abort();
    return 0;
}
