/*
 * Skins meshes on the GPU: a vertex shader blends the bones and transform feedback captures its
 * outputs in the destination vertex buffer. For one info, UpdateSourceData uploads the interleaved
 * vertices, UpdateBones chooses how bones reach the shader and readies program and vertex array,
 * and SkinMesh queues the work. FlushTransformFeedbackSkinning draws the queue, which holds plain
 * pointers to the infos. Programs are shared between infos of equal layout, bone method and bone
 * count, and live in a file-wide map until release or context loss.
 */
#include "Runtime/GfxDevice/GLES/TransformFeedbackSkinning.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/GLES3VBO.h"
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"
#include "Runtime/GfxDevice/GLES30/VertexArrayGLES30.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// Three rows of four floats; the fourth row, 0 0 0 1, is written into the shader.
constexpr int kFloatsPerBone = 12;
constexpr int kMaxLogLength = 512;
// A program needs a fragment shader to link in ES 3.0, though the flush discards rasterization and
// this one produces no pixels.
constexpr const char* kFragmentText =
    "#version 300 es\n\nprecision lowp float;\nout vec4 outcol;\nvoid main(void) { outcol = vec4(1.0, 1.0, 1.0, 1.0); }\n";

std::map<uint64_t, TFProgramGLES> s_Programs;
GLuint s_FragmentShader = 0;
// Queued skins by program, then transform feedback object.
std::map<std::pair<GLuint, GLuint>, TransformFeedbackSkinningInfo*> s_Pending;
// Every live info, so that a new context can give each its objects again.
std::vector<TransformFeedbackSkinningInfo*> s_Infos;
// Shared by the methods of all infos, so the contents count only between a MapBones and its
// UnmapBones.
dynamic_array<float> s_TextureScratch{kMemGfxDevice};
dynamic_array<float> s_UniformBufferScratch{kMemGfxDevice};

GfxDeviceGLES30& Device() { return static_cast<GfxDeviceGLES30&>(GetRealGfxDevice()); }

// Each bone takes three vec4 and ten vec4 are held back: a limit of 1024 components gives (256 -
// 10) / 3 = 82, so 81 bones fit and 82 do not.
bool FitsUniformArray(int bones) { return bones < (gGraphicsCaps.vertexUniformComponentLimit / 4 - 10) / 3; }
// A bone takes 48 bytes, so a block of 16384 bytes holds 341.
bool FitsUniformBlock(int bones) {
    return gGraphicsCaps.uniformBufferSkinning && gGraphicsCaps.uniformBlockSizeLimit / 48 >= bones;
}

// Never shrinks, so the size may exceed `count` and callers must keep the count themselves.
float* Grow(dynamic_array<float>& array, int count) {
    if ((int)array.size() < count) array.resize((size_t)count, 0.0f);
    return array.data();
}

// Keeps its own copy of the bones and sends it at every draw, because uniform values belong to the
// program, which other infos may also use.
class UniformTFMethod final : public TFMethod {
public:
    UniformTFMethod() : TFMethod(kTFMethodUniform) {}
    float* MapBones(int count) override {
        // Sized exactly, since BindBones takes its vector count from the array: 8 bones are 96
        // floats, 24 vectors.
        if ((int)m_Bones.size() != count) m_Bones.resize((size_t)count, 0.0f);
        return m_Bones.data();
    }
    void UnmapBones() override {}
    void BindBones(GLint location) override { gGL.Uniform4fv(location, (GLsizei)(m_Bones.size() / 4), m_Bones.data()); }
    void FinishDraw() override {}
    bool SupportsBoneCount(int bones) const override { return FitsUniformArray(bones); }

private:
    dynamic_array<float> m_Bones{kMemGfxDevice};
};

// Takes a pooled buffer at each update and gives it back after the draw, so one MapBones serves
// one draw.
class UniformBufferTFMethod final : public TFMethod {
public:
    UniformBufferTFMethod() : TFMethod(kTFMethodUniformBuffer) {}
    ~UniformBufferTFMethod() override {
        if (m_Buffer) m_Buffer->Release();
    }
    float* MapBones(int count) override {
        m_Size = 4 * count;
        if (m_Buffer) m_Buffer->Release();
        m_Buffer = GetBufferManagerGLES30().AcquireBuffer(m_Size, kBufferDynamicUniforms);
        m_Mapped = nullptr;
        if (gGraphicsCaps.mappedBufferWrites) {
            // Invalidation drops the old contents, so the writer may not count on earlier bones. A
            // null result falls through to the scratch array.
            m_Mapped = static_cast<float*>(m_Buffer->Map(0, m_Size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
            if (m_Mapped) return m_Mapped;
        }
        return Grow(s_UniformBufferScratch, count);
    }
    void UnmapBones() override {
        if (m_Buffer == nullptr) return;
        if (m_Mapped) m_Buffer->Unmap();
        else m_Buffer->Upload(m_Size, s_UniformBufferScratch.data());
        m_Mapped = nullptr;
        m_Buffer->RecordUpdate();
    }
    void BindBones(GLint) override {
        // Point 0 is where FindOrCreateProgram ties MtxBlock.
        if (m_Buffer) gGL3.BindBufferBase(GL_UNIFORM_BUFFER, 0, m_Buffer->GetName());
    }
    void FinishDraw() override {
        if (m_Buffer == nullptr) return;
        m_Buffer->RecordRender();
        m_Buffer->Release();
        m_Buffer = nullptr;
    }
    bool SupportsBoneCount(int bones) const override { return FitsUniformBlock(bones); }

private:
    DataBufferGLES30* m_Buffer = nullptr;
    float* m_Mapped = nullptr;
    int m_Size = 0;
};

// Three textures in turn, so that one is not rewritten while an earlier draw may still read it.
class TextureTFMethod final : public TFMethod {
public:
    TextureTFMethod() : TFMethod(kTFMethodTexture) { gGL.GenTextures(3, m_Textures); }
    ~TextureTFMethod() override { gGL.DeleteTextures(3, m_Textures); }
    float* MapBones(int count) override {
        // One row per bone: 96 floats make 8 rows of three texels.
        m_Height = count / kFloatsPerBone;
        return Grow(s_TextureScratch, count);
    }
    void UnmapBones() override {
        GfxDeviceGLES30& device = Device();
        // The bind below goes past the device's own record of bound textures, hence
        // ForgetBoundTexture at the end.
        device.SetActiveTextureUnit(0);
        gGL.BindTexture(GL_TEXTURE_2D, m_Textures[m_Current]);
        // The program finds bone b at row b of a texture exactly as tall as the bone count: a
        // taller texture left from more bones would be read at the wrong rows.
        if (m_Allocated[m_Current] != m_Height) {
            // A 32-bit float texture cannot be filtered in plain ES 3.0, and the default minifying
            // filter would also want mipmaps.
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
            gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3, m_Height, 0, GL_RGBA, GL_FLOAT, s_TextureScratch.data());
        } else {
            gGL.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 3, m_Height, GL_RGBA, GL_FLOAT, s_TextureScratch.data());
        }
        m_Allocated[m_Current] = m_Height;
        gGL.BindTexture(GL_TEXTURE_2D, 0);
        device.ForgetBoundTexture(0);
    }
    void BindBones(GLint) override {
        Device().SetActiveTextureUnit(0);
        gGL.BindTexture(GL_TEXTURE_2D, m_Textures[m_Current]);
    }
    void FinishDraw() override {
        gGL.BindTexture(GL_TEXTURE_2D, 0);
        Device().ForgetBoundTexture(0);
        // Moves on only after the draw, because BindBones must find the texture that UnmapBones
        // filled.
        m_Current = (m_Current + 1) % 3;
    }
    bool SupportsBoneCount(int bones) const override { return bones <= gGraphicsCaps.textureSizeLimit; }

private:
    GLuint m_Textures[3] = {};
    int m_Allocated[3] = {};
    int m_Current = 0;
    int m_Height = 0;
};

std::string InfoLog(GLuint object, bool program) {
    char log[kMaxLogLength] = {};
    GLsizei length = 0;
    if (program) gGL.GetProgramInfoLog(object, kMaxLogLength, &length, log);
    else gGL.GetShaderInfoLog(object, kMaxLogLength, &length, log);
    return std::string(log, (size_t)std::clamp(length, 0, kMaxLogLength));
}

GLuint Compile(GLenum type, const std::string& text) {
    const GLuint shader = gGL.CreateShader(type);
    const char* source = text.c_str();
    gGL.ShaderSource(shader, 1, &source, nullptr);
    gGL.CompileShader(shader);
    GLint compiled = 0;
    gGL.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    const char* what = type == GL_VERTEX_SHADER ? "vertex" : "fragment";
    ErrorString(FormatString("ERROR: Unable to compile Transform Feedback %s shader!\n Error log:\n%s", what,
                             InfoLog(shader, false).c_str()));
    gGL.DeleteShader(shader);
    return 0;
}

// Writes the vertex shader for one combination of channels, bones per vertex, bone method and
// count. The attribute and output names here are the ones FindOrCreateProgram looks up and
// captures, so both change together.
std::string VertexText(uint32_t channels, int bonesPerVertex, int kind, int boneCount) {
    const bool normals = (channels & kGPUSkinNormal) != 0, tangents = (channels & kGPUSkinTangent) != 0;
    std::string s = "#version 300 es\n\nconst int max_bone_count = " + std::to_string(boneCount) +
                    ";\nconst highp float max_bone_count_inv = 1.0 / float(max_bone_count); \n"
                    "const highp float half_texel = 0.5 * max_bone_count_inv; \nin vec3 in_vertex;\n";
    if (normals) s += "in vec3 in_normal;\n";
    if (tangents) s += "in vec4 in_tangent;\n";
    if (bonesPerVertex == 2) s += "in ivec2 in_boneIndices;\nin vec2  in_boneWeights;\n";
    else if (bonesPerVertex == 4) s += "in ivec4 in_boneIndices;\nin vec4  in_boneWeights;\n";
    else s += "in int in_boneIndices;\n";
    s += "out vec3 out_pos;\n";
    if (normals) s += "out vec3 out_normal;\n";
    if (tangents) s += "out vec4 out_tangent;\n";
    s += "\n";
    if (kind == kTFMethodUniformBuffer) {
        s += "uniform MtxBlock { vec4 bones[max_bone_count*3]; } Matrices;\n#define GET_MATRIX(idx) "
             "mat4( Matrices.bones[int(idx)*3 + 0], Matrices.bones[int(idx)*3 + 1], Matrices.bones[int(idx)*3 + 2]";
    } else if (kind == kTFMethodTexture) {
        // The x values are the centres of the three texels in a row, and half_texel centres the
        // row: bone 2 of 8 reads y = 0.25 + 0.0625 = 0.3125.
        s += "uniform sampler2D bones;\n#define GET_MATRIX(idx) mat4("
             "textureLod(bones, vec2(0.166, (float(idx) * max_bone_count_inv) + half_texel), 0.0), "
             "textureLod(bones, vec2(0.5, (float(idx) * max_bone_count_inv) + half_texel), 0.0), "
             "textureLod(bones, vec2(0.833, (float(idx) * max_bone_count_inv) + half_texel), 0.0) ";
    } else {
        s += "uniform vec4 bones[max_bone_count*3];\n#define GET_MATRIX(idx) "
             "mat4( bones[int(idx)*3 + 0], bones[int(idx)*3 + 1], bones[int(idx)*3 + 2]";
    }
    s += ", vec4(0.0, 0.0, 0.0, 1.0))\n\nvoid main(void)\n{\n\tvec4 inpos = vec4(in_vertex.xyz, 1.0);\n";
    if (bonesPerVertex == 1) {
        s += " mat4 localToWorldMatrix = GET_MATRIX(in_boneIndices);\n";
    } else {
        s += " mat4 localToWorldMatrix = GET_MATRIX(in_boneIndices.x) * in_boneWeights[0];\n"
             "\tif(in_boneWeights[1] > 0.0)\n\t\tlocalToWorldMatrix += GET_MATRIX(in_boneIndices.y) * in_boneWeights[1] ;\n ";
        if (bonesPerVertex == 4)
            s += "\tif(in_boneWeights[2] > 0.0)\n\t\tlocalToWorldMatrix += GET_MATRIX(in_boneIndices.z) * in_boneWeights[2] ;\n "
                 "\tif(in_boneWeights[3] > 0.0)\n\t\tlocalToWorldMatrix += GET_MATRIX(in_boneIndices.w) * in_boneWeights[3] ;\n ";
    }
    // The bone rows stand as the columns of the mat4, so the vector goes on the left; the other
    // order would apply the transposed matrix.
    s += "\tout_pos = (inpos * localToWorldMatrix).xyz;\n\tgl_Position = vec4(out_pos.xyz, 1.0);\n";
    // w is 0 so that translation leaves directions alone.
    if (normals) s += "\tout_normal = normalize( ( vec4(in_normal.xyz, 0.0) * localToWorldMatrix)).xyz;\n";
    if (tangents)
        s += "\tout_tangent = vec4( normalize( ( vec4(in_tangent.xyz, 0.0) * localToWorldMatrix)).xyz, in_tangent.w);\n";
    return s + "}\n";
}

// Null when the program cannot be made (already reported).
const TFProgramGLES* FindOrCreateProgram(uint32_t channels, int bonesPerVertex, int kind, int boneCount) {
    // Packs channels into bits 0 to 15, bones per vertex from 16, the kind from 19 and the bone
    // count from 25. Channels must stay below 65536 and bones per vertex below 8, or two keys
    // could coincide.
    const uint64_t key = (uint64_t)channels + ((uint64_t)bonesPerVertex << 16) + ((uint64_t)kind << 19) +
                         ((uint64_t)boneCount << 25);
    const auto found = s_Programs.find(key);
    if (found != s_Programs.end()) return &found->second;
    if (s_FragmentShader == 0) s_FragmentShader = Compile(GL_FRAGMENT_SHADER, kFragmentText);
    if (s_FragmentShader == 0) return nullptr;
    TFProgramGLES record;
    // Failures are not remembered: the next request compiles and reports again.
    record.vertexShader = Compile(GL_VERTEX_SHADER, VertexText(channels, bonesPerVertex, kind, boneCount));
    if (record.vertexShader == 0) return nullptr;
    record.program = gGL.CreateProgram();
    gGL.AttachShader(record.program, record.vertexShader);
    gGL.AttachShader(record.program, s_FragmentShader);
    const char* outputs[3];
    int outputCount = 0;
    if (channels & kGPUSkinPosition) outputs[outputCount++] = "out_pos";
    if (channels & kGPUSkinNormal) outputs[outputCount++] = "out_normal";
    if (channels & kGPUSkinTangent) outputs[outputCount++] = "out_tangent";
    // Takes effect at the link below. The varyings are packed in the order listed, so position,
    // normal and tangent fill 12 + 12 + 16 = 40 bytes per vertex of the destination.
    gGL3.TransformFeedbackVaryings(record.program, outputCount, outputs, GL_INTERLEAVED_ATTRIBS);
    gGL.LinkProgram(record.program);
    GLint linked = 0;
    gGL.GetProgramiv(record.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        ErrorString(FormatString("ERROR: Unable to link Transform Feedback shader! Error: \n%s",
                                 InfoLog(record.program, true).c_str()));
        gGL.DeleteProgram(record.program);
        gGL.DeleteShader(record.vertexShader);
        return nullptr;
    }
    if (kind == kTFMethodUniformBuffer) {
        record.bones = (GLint)gGL3.GetUniformBlockIndex(record.program, "MtxBlock");
        gGL3.UniformBlockBinding(record.program, (GLuint)record.bones, 0);
    } else {
        record.bones = gGL.GetUniformLocation(record.program, "bones");
        if (kind == kTFMethodTexture) {
            // glUniform writes to the program in use; the sampler value then stays with the
            // program, so it is set once.
            UseProgram(record.program);
            gGL.Uniform1i(record.bones, 0);
        }
    }
    // An input the program lacks gives -1, which Attribute and BuildVertexArray skip.
    record.vertex = gGL.GetAttribLocation(record.program, "in_vertex");
    record.normal = gGL.GetAttribLocation(record.program, "in_normal");
    record.tangent = gGL.GetAttribLocation(record.program, "in_tangent");
    record.boneIndices = gGL.GetAttribLocation(record.program, "in_boneIndices");
    record.boneWeights = gGL.GetAttribLocation(record.program, "in_boneWeights");
    while (gGL.GetError() != GL_NO_ERROR) {}
    // Map nodes do not move, so the pointer holds while other programs are added, until the map is
    // cleared.
    return &s_Programs.emplace(key, record).first->second;
}

void Attribute(GLint location, int count, GLsizei stride, size_t offset) {
    if (location < 0) return;
    gGL.EnableVertexAttribArray((GLuint)location);
    gGL.VertexAttribPointer((GLuint)location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}}  // namespace ::ORVEX_FILE_ID

TransformFeedbackSkinningInfo::TransformFeedbackSkinningInfo() { ORVEX_FILE_ID::s_Infos.push_back(this); }

TransformFeedbackSkinningInfo::~TransformFeedbackSkinningInfo() {
    using namespace ORVEX_FILE_ID;
    s_Infos.erase(std::find(s_Infos.begin(), s_Infos.end(), this));
    // A queued pointer to a destroyed info would be followed by the next flush.
    for (auto it = s_Pending.begin(); it != s_Pending.end();) it = it->second == this ? s_Pending.erase(it) : std::next(it);
    if (m_SourceBuffer) gGL.DeleteBuffers(1, &m_SourceBuffer);
    DeleteVertexArrayGLES30(m_VertexArray);
    if (m_TransformFeedback) gGL3.DeleteTransformFeedbacks(1, &m_TransformFeedback);
    ORVEX_DELETE(m_Method, kMemGfxDevice);
}

int TransformFeedbackSkinningInfo::GetSourceWords() const {
    // One bone needs only its index; two or four need a weight and an index each. A stride of 24
    // with four bones gives 6 + 8 = 14 words.
    const int skinWords = m_BonesPerVertex == 1 ? 1 : m_BonesPerVertex == 2 ? 4 : 8;
    return m_Stride / 4 + skinWords;
}

// Interleaves vertices and skin data into m_Source, which is kept so that the buffer can be
// refilled after a context loss. Without `force`, a buffer that is already large enough keeps its
// old contents, so changed data needs `force`.
void TransformFeedbackSkinningInfo::UpdateSourceData(const void* vertices, const void* skin, bool force) {
    const int words = GetSourceWords();
    const int required = words * 4 * m_VertexCount;
    const bool made = m_SourceBuffer == 0 || m_SourceCapacity < required;
    if (!made && !force) return;
    const int skinBytes = (words - m_Stride / 4) * 4;
    m_Source.resize_uninitialized((size_t)required);
    for (int v = 0; v < m_VertexCount; ++v) {
        uint8_t* out = m_Source.data() + (size_t)v * words * 4;
        std::memcpy(out, static_cast<const uint8_t*>(vertices) + (size_t)v * m_Stride, (size_t)m_Stride);
        std::memcpy(out + m_Stride, static_cast<const uint8_t*>(skin) + (size_t)v * skinBytes, (size_t)skinBytes);
    }
    UploadSource();
}

void TransformFeedbackSkinningInfo::UploadSource() {
    const int required = (int)m_Source.size();
    if (m_SourceBuffer == 0) gGL.GenBuffers(1, &m_SourceBuffer);
    gGL.BindBuffer(GL_UNIFORM_BUFFER, m_SourceBuffer);
    if (m_SourceCapacity < required) {
        // Growing keeps the buffer's name, so a vertex array that refers to it remains valid.
        gGL.BufferData(GL_UNIFORM_BUFFER, required, nullptr, GL_STATIC_DRAW);
        m_SourceCapacity = required;
    }
    gGL.BufferSubData(GL_UNIFORM_BUFFER, 0, required, m_Source.data());
    gGL.BindBuffer(GL_UNIFORM_BUFFER, 0);
}

// Zeroes the names of the old context. Program and vertex array return with the next UpdateBones;
// until then SkinMesh does not queue this info. Deleting a texture method still calls
// DeleteTextures with old names, so the delete calls must be off, as in a LostContextScopeGLES.
void TransformFeedbackSkinningInfo::RecreateAfterContextLoss() {
    m_SourceBuffer = 0;
    m_SourceCapacity = 0;
    m_VertexArray = 0;
    m_TransformFeedback = 0;
    m_Program = nullptr;
    // The method's objects went with the context; a pooled bone buffer it holds goes back first.
    ORVEX_DELETE(m_Method, kMemGfxDevice);
    m_Method = nullptr;
    if (!m_Source.empty()) UploadSource();
}

void TransformFeedbackSkinningInfo::UpdateBones(int boneCount, const Matrix4x4f* matrices) {
    using namespace ORVEX_FILE_ID;
    // Counts go up in steps of 8, 9 becoming 16, so that nearby counts share a program.
    const int rounded = (boneCount + 7) / 8 * 8;
    if (rounded != m_BoneCount && m_Method) {
        // A method that still has room is kept, even where a new info of that size would get
        // another one.
        if (!m_Method->SupportsBoneCount(rounded)) {
            ORVEX_DELETE(m_Method, kMemGfxDevice);
            m_Method = nullptr;
        }
        // The count is compiled into the program, so a new count means another program with
        // possibly other attribute locations.
        DeleteVertexArrayGLES30(m_VertexArray);
        m_VertexArray = 0;
    }
    m_BoneCount = rounded;
    if (m_Method == nullptr) {
        // With limits of 1024 components and 16384 bytes, and block skinning on, 80 bones go to
        // uniforms, 88 to a block and 344 to a texture.
        if (FitsUniformArray(rounded)) m_Method = ORVEX_NEW(UniformTFMethod, kMemGfxDevice)();
        else if (FitsUniformBlock(rounded)) m_Method = ORVEX_NEW(UniformBufferTFMethod, kMemGfxDevice)();
        else m_Method = ORVEX_NEW(TextureTFMethod, kMemGfxDevice)();
    }
    float* bones = m_Method->MapBones(rounded * kFloatsPerBone);
    // Slots from boneCount up to the rounded count are not written here, so vertex indices must
    // stay below boneCount.
    const int used = std::min(rounded, boneCount);
    // Turns column-major matrices into rows and drops the fourth: bone 1, row 2, column 3 goes
    // from m_Data[14] to bones[23].
    for (int b = 0; b < used; ++b)
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                bones[b * kFloatsPerBone + row * 4 + column] = matrices[b].m_Data[column * 4 + row];
    m_Method->UnmapBones();
    if (m_VertexArray == 0) EnsureProgram();
}

void TransformFeedbackSkinningInfo::EnsureProgram() {
    using namespace ORVEX_FILE_ID;
    m_Program = FindOrCreateProgram(m_ChannelMask, m_BonesPerVertex, m_Method->GetKind(), m_BoneCount);
    // Without a source buffer there is nothing for the vertex array to point at, so
    // UpdateSourceData has to come first.
    if (m_Program == nullptr || m_SourceBuffer == 0) return;
    BuildVertexArray();
}

void TransformFeedbackSkinningInfo::BuildVertexArray() {
    using namespace ORVEX_FILE_ID;
    const GLsizei stride = (GLsizei)(GetSourceWords() * 4);
    gGL3.GenVertexArrays(1, &m_VertexArray);
    BindVertexArrayGLES30(m_VertexArray);
    gGL.BindBuffer(GL_ARRAY_BUFFER, m_SourceBuffer);
    // Offsets follow the order that UpdateSourceData copied. With normal, tangent and four bones:
    // 0, 12, 24, weights at 40, indices at 56, stride 72. m_Stride must equal the bytes of the
    // channels in the mask, or weights and indices are read from the wrong place.
    size_t offset = 0;
    Attribute(m_Program->vertex, 3, stride, offset);
    offset += 12;
    if (m_ChannelMask & kGPUSkinNormal) {
        Attribute(m_Program->normal, 3, stride, offset);
        offset += 12;
    }
    if (m_ChannelMask & kGPUSkinTangent) {
        Attribute(m_Program->tangent, 4, stride, offset);
        offset += 16;
    }
    if (m_BonesPerVertex > 1) {
        Attribute(m_Program->boneWeights, m_BonesPerVertex, stride, offset);
        offset += (size_t)m_BonesPerVertex * 4;
    }
    if (m_Program->boneIndices >= 0) {
        gGL.EnableVertexAttribArray((GLuint)m_Program->boneIndices);
        gGL3.VertexAttribIPointer((GLuint)m_Program->boneIndices, m_BonesPerVertex, GL_INT, stride,
                                  reinterpret_cast<const void*>(offset));
    }
    BindVertexArrayGLES30(0);
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
}

int TransformFeedbackSkinningInfo::SkinMesh(bool flushNow) {
    using namespace ORVEX_FILE_ID;
    if (m_TransformFeedback == 0) gGL3.GenTransformFeedbacks(1, &m_TransformFeedback);
    // An info without a program or vertex array skins nothing.
    if (m_Program != nullptr && m_VertexArray != 0 && m_DestVBO != nullptr)
        s_Pending.emplace(std::make_pair(m_Program->program, m_TransformFeedback), this);
    // Counted before the flush, which empties the queue. Asking twice for the same info and
    // program adds one entry, as the key is already there.
    const int pending = (int)s_Pending.size();
    if (flushNow) FlushTransformFeedbackSkinning();
    return pending;
}

void TransformFeedbackSkinningInfo::Draw() const {
    GLES3VBO& destination = static_cast<GLES3VBO&>(*m_DestVBO);
    if (gGraphicsCaps.maliEmulator) gGL3.Flush();
    // Bound before the buffer, because the feedback object stores the buffer binding.
    gGL3.BindTransformFeedback(GL_TRANSFORM_FEEDBACK, m_TransformFeedback);
    gGL3.BindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, destination.GetStreamOutputBuffer());
    UseProgram(m_Program->program);
    m_Method->BindBones(m_Program->bones);
    BindVertexArrayGLES30(m_VertexArray);
    // GL refuses a program change while feedback is active, so program, bones and vertex array are
    // set before. Points give one captured record per source vertex, in order.
    gGL3.BeginTransformFeedback(GL_POINTS);
    gGL.DrawArrays(GL_POINTS, 0, m_VertexCount);
    gGL3.EndTransformFeedback();
    gGL3.BindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
    m_Method->FinishDraw();
    gGL3.BindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
}

int FlushTransformFeedbackSkinning() {
    using namespace ORVEX_FILE_ID;
    const int count = (int)s_Pending.size();
    gGL.Enable(GL_RASTERIZER_DISCARD);
    for (const auto& entry : s_Pending) entry.second->Draw();
    s_Pending.clear();
    gGL.Disable(GL_RASTERIZER_DISCARD);
    // Leaves none of the indexed bindings used by the draws behind for later rendering.
    gGL3.BindBufferBase(GL_UNIFORM_BUFFER, 0, 0);
    BindVertexArrayGLES30(0);
    gGL3.BindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    gGL3.BindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
    return count;
}

void ReleaseTransformFeedbackPrograms() {
    using namespace ORVEX_FILE_ID;
    for (auto& [key, record] : s_Programs) {
        // GL may hand out a deleted name again, and a stale current program would then look
        // already in use.
        if (GetCurrentProgram() == record.program) InvalidateCurrentProgram();
        gGL.DeleteProgram(record.program);
        gGL.DeleteShader(record.vertexShader);
    }
    s_Programs.clear();
    if (s_FragmentShader) gGL.DeleteShader(s_FragmentShader);
    s_FragmentShader = 0;
    s_Pending.clear();
    // The scratch arrays go with the device, before the memory manager does.
    for (dynamic_array<float>* scratch : {&s_TextureScratch, &s_UniformBufferScratch}) {
        // Swapping with an empty array gives the memory back, which clearing alone need not do.
        dynamic_array<float> empty(kMemGfxDevice);
        scratch->swap(empty);
    }
}

void RecreateTransformFeedbackSkinning() {
    using namespace ORVEX_FILE_ID;
    // Forgets without deleting, as the names belong to the lost context. The infos then drop their
    // m_Program pointers into the cleared map.
    s_Programs.clear();
    s_FragmentShader = 0;
    s_Pending.clear();
    for (TransformFeedbackSkinningInfo* info : s_Infos) info->RecreateAfterContextLoss();
}

size_t GetTransformFeedbackProgramCount() { return ORVEX_FILE_ID::s_Programs.size(); }
