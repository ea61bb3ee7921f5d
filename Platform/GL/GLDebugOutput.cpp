/*
 * Hooks the GL_KHR_debug callback into the current context so that GL errors reach the log, once
 * the extension string and both entry points have been found.
 */
#include "Platform/GL/GLDebugOutput.h"

#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The driver calls this through a C interface, so no exception may leave it; a message that cannot
// be formatted is dropped.
void GL_APIENTRY OnDebugMessage(GLenum, GLenum type, GLuint id, GLenum, GLsizei, const GLchar* message,
                                const void*) noexcept {
    if (type != GL_DEBUG_TYPE_ERROR_KHR) return;
    try {
        ErrorString(FormatString("OpenGL ES error 0x%04X: %s", (unsigned)id, message ? message : ""));
    } catch (...) {
    }
}

bool HasExtension(const char* name) {
    const char* extensions = reinterpret_cast<const char*>(gGL.GetString(GL_EXTENSIONS));
    if (extensions == nullptr) return false;
    const size_t length = std::strlen(name);
    // A plain substring hit is not enough: "GL_KHR_debug" inside "GL_KHR_debug_x" is followed by
    // '_', so the search moves on one character and tries again.
    for (const char* p = std::strstr(extensions, name); p != nullptr; p = std::strstr(p + 1, name)) {
        const bool starts = p == extensions || p[-1] == ' ';
        const bool ends = p[length] == ' ' || p[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

bool InstallGLDebugOutput() {
    using namespace ORVEX_FILE_ID;
    if (!HasExtension("GL_KHR_debug")) return false;
    auto callback = reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKKHRPROC>(OrvexGetGLProcAddress("glDebugMessageCallbackKHR"));
    auto control = reinterpret_cast<PFNGLDEBUGMESSAGECONTROLKHRPROC>(OrvexGetGLProcAddress("glDebugMessageControlKHR"));
    if (callback == nullptr || control == nullptr) return false;
    // Synchronous, so the message names the call that failed.
    gGL.Enable(GL_DEBUG_OUTPUT_KHR);
    gGL.Enable(GL_DEBUG_OUTPUT_SYNCHRONOUS_KHR);
    // A count of 0 with null ids selects error messages of every source, id and severity.
    control(GL_DONT_CARE, GL_DEBUG_TYPE_ERROR_KHR, GL_DONT_CARE, 0, nullptr, GL_TRUE);
    callback(&OnDebugMessage, nullptr);
    return true;
}
