// Program kinds and the device-side program objects. A shader pass carries its programs as text
// blocks whose first characters name the kind; only GLSL ES texts ("!!GLES" for the 2.0 device,
// "!!GLES3" for the 3.0 device) are built, every other known kind is refused.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Memory/MemoryManager.h"

class GpuProgramParameters;
class ShaderErrors;
struct ChannelBindingSet;
struct PropertyNamesSet;

enum GpuProgramKind { kGpuProgramKindNone = -1, kGpuProgramKindGLSL = 6 };

// Device programs have one fog variant per fog mode: 0 none, 1 linear, 2 exp, 3 exp2.
enum { kFogVariantCount = 4 };

class GpuProgram {
public:
    GpuProgram() = default;
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    virtual ~GpuProgram() = default;
    static void* operator new(size_t size) { return ORVEX_MALLOC(kMemShader, size); }
    static void operator delete(void* pointer) { ORVEX_FREE(kMemShader, pointer); }

    virtual bool IsSupported() const { return true; }
};

class GpuProgramGL : public GpuProgram {
public:
    bool IsSupported() const override { return !m_NotSupported; }
    int GetKind() const { return m_Kind; }
    const std::string& GetSourceText() const { return m_SourceText; }
    uint32_t GetGLProgram(int fogVariant) const { return m_Programs[fogVariant]; }

protected:
    int m_Kind = kGpuProgramKindNone;
    bool m_NotSupported = false;
    std::string m_SourceText;  // the GLSL program keeps its fragment text here
    uint32_t m_Programs[kFogVariantCount] = {0, 0, 0, 0};
};

// What creating a program hands back besides the program. It owns what it holds: a caller that
// keeps a member takes it out (Take...) first.
struct CreateGpuProgramOutput {
    bool perFogModeParamsEnabled = false;
    GpuProgramParameters* params = nullptr;
    ShaderErrors* errors = nullptr;
    ChannelBindingSet* channelAssigns = nullptr;
    PropertyNamesSet* outNames = nullptr;  // the caller's; not owned

    CreateGpuProgramOutput() = default;
    CreateGpuProgramOutput(const CreateGpuProgramOutput&) = delete;
    CreateGpuProgramOutput& operator=(const CreateGpuProgramOutput&) = delete;
    ~CreateGpuProgramOutput();

    GpuProgramParameters& CreateParams();
    ShaderErrors& CreateErrors();
    ChannelBindingSet& CreateChannelAssigns();
    GpuProgramParameters* TakeParams();
    ShaderErrors* TakeErrors();
    ChannelBindingSet* TakeChannelAssigns();
};

// False, with an error, when a parameter's shape, texture unit or sampler lies outside what the
// value slots and the device's units hold: such a program is refused.
bool AreGpuProgramParametersInRange(const GpuProgramParameters& params, int textureUnitLimit);

// By the running device's renderer kind.
bool CheckGpuProgramUsable(const char* text);
// For a given renderer kind (4 accepts every text).
bool CheckGpuProgramUsable(const char* text, int renderer);

// A new program owned by the caller, or null; the program may report itself unsupported.
GpuProgram* CreateGpuProgram(const std::string& text, CreateGpuProgramOutput& output);
GpuProgram* CreateGpuProgram(const std::string& text, CreateGpuProgramOutput& output, int renderer);
