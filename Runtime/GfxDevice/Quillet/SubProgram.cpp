#include "Runtime/GfxDevice/Quillet/SubProgram.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCapabilityProfile.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

namespace Quillet {

SubProgram::SubProgram(const std::string& text, ShaderErrors& errors, PropertyNamesSet* propertyNames) {
    CreateGpuProgramOutput output;
    output.outNames = propertyNames;
    // Under a capability profile the kinds are only checked: nothing is compiled.
    m_GpuProgram = IsGfxDevice() ? GetGfxDevice().CreateGpuProgram(text, output)
                                 : ::CreateGpuProgram(text, output, GetActiveGfxRenderer());
    // The discovered parameters become the first block.
    GpuProgramParameters* first = output.TakeParams();
    m_Params[0] = first ? first : new GpuProgramParameters();
    for (int variant = 1; variant < kFogVariantCount; ++variant)
        m_Params[variant] = output.perFogModeParamsEnabled ? new GpuProgramParameters() : m_Params[0];
    if (output.channelAssigns) m_Channels = *output.channelAssigns;
    if (output.errors) {
        for (const ShaderError& error : output.errors->GetErrors()) errors.GetErrors().insert(error);
    }
}

SubProgram::~SubProgram() {
    if (IsGfxDevice()) GetRealGfxDevice().DestroyGpuProgram(m_GpuProgram);
    else delete m_GpuProgram;
    for (int variant = 0; variant < kFogVariantCount; ++variant) {
        bool shared = false;
        for (int earlier = 0; earlier < variant; ++earlier) shared = shared || m_Params[earlier] == m_Params[variant];
        if (!shared) delete m_Params[variant];
    }
}

}  // namespace Quillet
