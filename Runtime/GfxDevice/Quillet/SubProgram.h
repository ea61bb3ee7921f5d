// One compiled variant of a shader program: the device's GPU program with its parameter blocks
// (one per fog variant, or one shared by all four) and the vertex channels it reads.
#pragma once
#include <string>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GpuProgram.h"

class GpuProgramParameters;
class ShaderErrors;
struct PropertyNamesSet;

namespace Quillet {

class SubProgram {
public:
    // The device creates the program from the text; its messages go into `errors`, the names of
    // the properties it reads into `propertyNames` (optional).
    SubProgram(const std::string& text, ShaderErrors& errors, PropertyNamesSet* propertyNames);
    ~SubProgram();
    SubProgram(const SubProgram&) = delete;
    SubProgram& operator=(const SubProgram&) = delete;
    static void* operator new(size_t size) { return ORVEX_MALLOC(kMemShader, size); }
    static void operator delete(void* pointer) { ORVEX_FREE(kMemShader, pointer); }

    GpuProgram* GetGpuProgram() const { return m_GpuProgram; }
    // The parameter block of a fog variant (0-3).
    GpuProgramParameters* GetParams(int fogVariant) const { return m_Params[fogVariant]; }
    ChannelBindingSet& GetChannels() { return m_Channels; }
    const ChannelBindingSet& GetChannels() const { return m_Channels; }

private:
    GpuProgramParameters* m_Params[kFogVariantCount] = {nullptr, nullptr, nullptr, nullptr};
    ChannelBindingSet m_Channels;
    GpuProgram* m_GpuProgram = nullptr;
};

}  // namespace Quillet
