/*
 * Resolves the entry points listed in ORVEX_GLES30_FUNCTIONS into the global table gGL3.
 */
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"

GLES30FunctionTable gGL3;

bool LoadGLES30Functions() {
    bool complete = true;
// A missing entry point does not end the load: its pointer stays null and the rest are still
// looked up, so one run logs each missing name.
#define ORVEX_GLES30_LOAD(name, type)                                                          \
    gGL3.name = reinterpret_cast<type>(GetGLProcAddress("gl" #name));                          \
    if (gGL3.name == nullptr) {                                                                \
        ErrorString(FormatString("OpenGL ES 3.0 entry point gl%s is missing", #name));        \
        complete = false;                                                                      \
    }
    ORVEX_GLES30_FUNCTIONS(ORVEX_GLES30_LOAD)
#undef ORVEX_GLES30_LOAD
    return complete;
}
