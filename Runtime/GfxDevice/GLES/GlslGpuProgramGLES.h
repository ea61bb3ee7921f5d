// A GLSL ES program: one text with its vertex and fragment sections, compiled and linked with the
// engine's attribute locations, its uniforms discovered into parameters, fog variants built on
// demand, and uniform values set before each draw.
#pragma once
#include <string>

#include "Platform/GL/GLIncludes.h"
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"
#include "Runtime/GfxDevice/GpuProgram.h"

class ConstantBuffersGLES;
class GpuProgramParameters;
struct ChannelBindingSet;

class GlslGpuProgramGLES : public GpuProgramGL {
public:
    // `source` is the program text without its kind prefix.
    GlslGpuProgramGLES(const std::string& source, CreateGpuProgramOutput& output);
    ~GlslGpuProgramGLES() override;

    bool CompileAndLink(int variant, const std::string& vertex, const std::string& fragment,
                        ChannelBindingSet& channels);
    // The variant actually available for the fog mode (0 when it cannot be built).
    int GetFogVariant(int fogMode, GpuProgramParameters& params, ChannelBindingSet& channels);
    // Uses the variant of the device's fog mode and sets its uniforms and textures from the value
    // buffer; answers the variant used. `valuesUnchanged` says nothing wrote the buffer or this
    // program's uniforms since the last call, so the variant's uniforms are already the buffer's.
    int ApplyParameters(const GpuProgramParameters& params, const uint8_t* buffer, bool valuesUnchanged,
                        ConstantBuffersGLES& constantBuffers);

    UniformCacheGLES20& GetUniformCache(int variant) { return m_UniformCaches[variant]; }
    const std::string& GetVertexSource() const { return m_VertexSource; }
    bool HasVariant(int variant) const { return m_Programs[variant] != 0; }

private:
    bool SplitAndCompile(const std::string& text, ChannelBindingSet& channels);
    void DeleteVariant(int variant);

    // What the last ApplyParameters set from the buffer: a run of draws with the same values sets
    // them once.
    struct AppliedValues {
        const GpuProgramParameters* params = nullptr;
        int variant = -1;
        size_t bytes = 0;
    };

    UniformCacheGLES20 m_UniformCaches[kFogVariantCount];
    AppliedValues m_AppliedValues;
    std::string m_VertexSource;
    GLuint m_VertexShaders[kFogVariantCount] = {0, 0, 0, 0};
    GLuint m_FragmentShaders[kFogVariantCount] = {0, 0, 0, 0};
    GLint m_FogColorLocations[kFogVariantCount] = {-1, -1, -1, -1};
    GLint m_FogParamsLocations[kFogVariantCount] = {-1, -1, -1, -1};
    bool m_FogFailed[kFogVariantCount] = {false, false, false, false};
};
