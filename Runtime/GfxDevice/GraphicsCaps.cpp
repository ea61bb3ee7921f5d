/*
 * Holds the process-wide capability record with its defaults and derived flag, plus a kept copy of
 * the GL extension string that name queries search until it is reset.
 */
#include "Runtime/GfxDevice/GraphicsCaps.h"

#include <cstring>

#include "Platform/GL/GLFunctions.h"

namespace { namespace ORVEX_FILE_ID {

std::string s_Extensions;
bool s_HaveExtensions = false;

}}  // namespace ::ORVEX_FILE_ID

GraphicsCaps::GraphicsCaps() {
    for (int i = 0; i <= 14; ++i) textureFormats[i] = true;
    renderableFormats[kRTFormatDefault] = true;
    renderableFormats[kRTFormatDefaultHDR] = true;
}

void GraphicsCaps::ComputeDerivedCaps(int physicalMemoryMB) {
    // A size of 0 passes the memory test, so 0 and 450 qualify while 449 does not.
    const bool enoughMemory = physicalMemoryMB == 0 || physicalMemoryMB >= 450;
    lightPrePassSupported = shaderLevel >= 30 && renderToTexture && renderableFormats[kRTFormatDepth] &&
                            cubemapDepthRendering && twoSidedStencil && enoughMemory;
}

GraphicsCaps& GetGraphicsCaps() {
    static GraphicsCaps s_Caps;
    return s_Caps;
}

bool IsGLExtensionSupported(const char* name) {
    using namespace ORVEX_FILE_ID;
    if (!s_HaveExtensions) {
        const char* extensions = reinterpret_cast<const char*>(gGL.GetString(GL_EXTENSIONS));
        // A null string is not kept, so a query made too early answers false and the next one asks
        // GL again.
        if (extensions == nullptr) return false;
        s_Extensions = extensions;
        s_HaveExtensions = true;
    }
    if (name == nullptr || name[0] == '\0' || std::strchr(name, ' ') != nullptr) return false;
    const char* all = s_Extensions.c_str();
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(all, name); p != nullptr; p = std::strstr(p + 1, name)) {
        // strstr also finds a name inside a longer one: GL_EXT_foo is found in GL_EXT_foo_bar, but
        // the character after it is '_', so the search goes on.
        const bool starts = p == all || p[-1] == ' ';
        const bool ends = p[length] == ' ' || p[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

void ResetGLExtensionString() {
    using namespace ORVEX_FILE_ID;
    s_Extensions.clear();
    s_HaveExtensions = false;
}

std::string GetGraphicsDeviceDescription() { return std::string(); }
