#include "Runtime/GfxDevice/GpuProgram.h"

#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kRendererAcceptsAll = 4;
constexpr int kRendererDesktopGLES = 10;

const char* const kDesktopKinds[] = {"!!ARBvp1.0", "3.0-!!ARBvp1.0", "!!ARBfp1.0", "3.0-!!ARBfp1.0", "!!GLSL"};
const char* const kOtherPlatformKinds[] = {
    "vs_1_1", "vs_2_0", "vs_3_0", "ps_2_0", "ps_3_0", "vs_4_0_level_9", "ps_4_0_level_9", "vs_dx11", "vs_4_0",
    "vs_5_0", "ps_dx11", "ps_4_0", "ps_5_0", "gs_4_0", "gs_5_0", "hs_5_0", "ds_5_0", "vs_360", "ps_360",
    "sce_vp_rsx", "sce_fp_rsx", "agal_vs", "agal_ps", "sce_vp_psp2", "sce_fp_psp2", "sce_vs", "sce_ps", "sce_hs",
    "sce_ds", "sce_gs"};

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

template <size_t N>
bool StartsWithAny(const char* text, const char* const (&prefixes)[N]) {
    for (const char* prefix : prefixes)
        if (StartsWith(text, prefix)) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

bool CheckGpuProgramUsable(const char* text) {
    return CheckGpuProgramUsable(text, IsGfxDevice() ? GetGfxDevice().GetRenderer() : 0);
}

bool CheckGpuProgramUsable(const char* text, int renderer) {
    using namespace ORVEX_FILE_ID;
    if (renderer == kRendererAcceptsAll) return true;
    if (text == nullptr) return false;
    if (StartsWithAny(text, kDesktopKinds)) return false;
    if (StartsWith(text, "!!GLES3")) return renderer == kGfxRendererOpenGLES30;
    if (StartsWith(text, "!!GLES")) return renderer == kGfxRendererOpenGLES20Mobile || renderer == kRendererDesktopGLES;
    if (StartsWith(text, "!!ATIfs1.0")) {
        PrintConsole("@TODO: found ATIfs1.0 shader; those are not supported anymore\n");
        return false;
    }
    if (StartsWithAny(text, kOtherPlatformKinds)) return false;
    return true;  // unknown texts pass, so that creation reports them
}
