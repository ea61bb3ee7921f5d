/*
 * Supplies the device tests with shader texts and with small frames to draw them in. The text half
 * rewrites ES 2.0 GLSL into ES 3.0 line by line, so that one source serves both devices. The
 * drawing half sets up a frame with plain state, binds a program, draws a quad through raw GL
 * calls and tidies up after it. A test runs BeginProgramFrame, SetProgram, DrawQuad and
 * EndProgramFrame in that order, or lets BeginProgramFrameWithSheet do the first two.
 */
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

#include <cstddef>
#include <sstream>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

// Goes on searching behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as that would match forever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// Where a line stands in the program text; kShared is everything outside the two #ifdef blocks.
enum Section { kShared, kVertex, kFragment };

std::string TranslateLine(std::string line, Section section) {
    // The bracket is part of the match, so longer names such as texture2DProj are left as they
    // are.
    ReplaceAll(line, "texture2D(", "texture(");
    ReplaceAll(line, "textureCube(", "texture(");
    if (section == kVertex) {
        // ES 3.0 names the direction: a varying is an output of the vertex shader and an input of
        // the fragment shader, so the same word is replaced differently in each section.
        ReplaceAll(line, "attribute ", "in ");
        ReplaceAll(line, "varying ", "out ");
    } else if (section == kFragment) {
        ReplaceAll(line, "varying ", "in ");
        // ES 3.0 has no gl_FragColor; ES3ProgramText declares the output that takes its place.
        ReplaceAll(line, "gl_FragColor", "_glesFragColor");
    }
    return line;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

std::string ES3ProgramText(const std::string& es2Text) {
    using namespace ORVEX_FILE_ID;
    // The text must begin with !!GLES, which is cut off by length without a look at it. A text
    // shorter than that makes substr throw.
    const std::string body = es2Text.substr(std::string("!!GLES").size());
    if (body.empty()) return "!!GLES3";
    // A text without a colour output stays without one (the fog patch looks for it).
    const bool writesColor = body.find("gl_FragColor") != std::string::npos;
    // Varyings declared ahead of the sections wait here, because their direction is not known
    // until a section opens.
    std::vector<std::string> sharedVaryings;
    std::string out = "!!GLES3";
    Section section = kShared;
    int depth = 0;
    std::istringstream lines(body);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        if (first) {
            // The first line is what is left of the header line. The version goes directly behind
            // it, since GLSL wants #version ahead of all other code.
            out += line + "\n#version 300 es";
            first = false;
            continue;
        }
        const std::string separator = "\n";
        if (section == kShared) {
            if (StartsWith(line, "varying ")) {
                // Cuts the 8 characters of "varying ". From "varying vec2 uv;" the vertex section
                // gets "out vec2 uv;" and the fragment section "in vec2 uv;".
                sharedVaryings.push_back(line.substr(8));
                continue;
            }
            const bool vertex = StartsWith(line, "#ifdef VERTEX"), fragment = StartsWith(line, "#ifdef FRAGMENT");
            out += separator + TranslateLine(line, kShared);
            if (!vertex && !fragment) continue;
            section = vertex ? kVertex : kFragment;
            // The #ifdef that opened the section counts as the first level.
            depth = 1;
            // The precision is written out because floats have no default one in a fragment
            // shader, and this line comes ahead of the section's own code.
            if (fragment && writesColor) out += "\nout lowp vec4 _glesFragColor;";
            for (const std::string& varying : sharedVaryings) out += (vertex ? "\nout " : "\nin ") + varying;
            continue;
        }
        // The prefix also matches #ifdef and #ifndef. The level drops on #endif lines alone, and
        // an inner #endif falls through as an ordinary line, so a nested condition does not close
        // the section early.
        if (StartsWith(line, "#if")) ++depth;
        if (StartsWith(line, "#endif") && --depth == 0) {
            out += separator + line;
            section = kShared;
            continue;
        }
        out += separator + TranslateLine(line, section);
    }
    // getline drops the line ends, so the last newline is put back if the original had one.
    if (!body.empty() && body.back() == '\n') out += "\n";
    return out;
}

std::string DeviceProgramText(const std::string& es2Text) {
    return IsES3Device() ? ES3ProgramText(es2Text) : es2Text;
}

// Keeps every "gles" block as it is and adds a translated "gles3" block behind it. A definition
// without such a block comes back unchanged. The program text may hold no quote, as the next one
// ends it, and the block ends at the first closing brace after that.
std::string WithES3SubPrograms(const std::string& definition) {
    const std::string opening = "SubProgram \"gles \"";
    std::string out;
    size_t cursor = 0;
    for (size_t at = definition.find(opening); at != std::string::npos; at = definition.find(opening, cursor)) {
        const size_t textStart = definition.find("\"!!GLES", at + opening.size());
        const size_t textEnd = definition.find('"', textStart + 1);
        const size_t blockEnd = definition.find('}', textEnd);
        const std::string head = definition.substr(at + opening.size(), textStart - at - opening.size());
        const std::string text = definition.substr(textStart + 1, textEnd - textStart - 1);
        // Runs from behind the closing quote up to and including the brace.
        const std::string tail = definition.substr(textEnd + 1, blockEnd + 1 - textEnd - 1);
        out += definition.substr(cursor, blockEnd + 1 - cursor);
        out += "\nSubProgram \"gles3 \"" + head + "\"" + ES3ProgramText(text) + "\"" + tail;
        // The search resumes behind the copied block, so nothing is copied twice.
        cursor = blockEnd + 1;
    }
    return out + definition.substr(cursor);
}

void BeginProgramFrame(const float clear[4]) {
    GfxDeviceGLES20& device = TestDevice();
    device.BeginFrame();
    RenderSurfaceHandle colors[1] = {device.GetBackBufferColorSurface()};
    device.BindRenderTargets(1, colors, device.GetBackBufferDepthSurface(), 0, -1);
    device.SetViewport(0, 0, kBackBufferSize, kBackBufferSize);
    device.Clear(kGfxClearAll, clear, 1.0f, 0);
    // No depth test and no depth writes: quads cover each other in the order they are drawn,
    // whatever their z.
    DepthStateDesc depth;
    depth.writeEnable = 0;
    depth.compareFunc = kFuncDisabled;
    device.SetDepthState(device.CreateDepthState(depth));
    RasterStateDesc raster;
    // Without culling the winding of a quad does not matter.
    raster.cull = kCullOff;
    device.SetRasterState(device.CreateRasterState(raster));
    device.SetBlendState(device.CreateBlendState(BlendStateDesc()), 0.0f);
    const Matrix4x4f identity;
    device.SetViewMatrix(&identity[0]);
    device.SetWorldMatrix(&identity[0]);
    Matrix4x4f projection;
    // Maps 0 to 1 onto the whole back buffer, so quad corners are given as fractions of it; x 0.5
    // is the middle.
    projection.SetOrtho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f);
    device.SetProjectionMatrix(projection);
}

void EndProgramFrame() {
    // Unbinds the program and its values before the frame ends, so that the test can free them
    // afterwards.
    ClearShaders();
    TestDevice().EndFrame();
}

// Corners come in strip order, with the third and fourth on the upper edge, and the texture
// coordinates follow the same order: (0,0) lies at (x0,y0) and (1,1) at (x1,y1).
void MakeQuad(QuadVertex vertices[4], float x0, float y0, float x1, float y1, float z) {
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        vertices[i] = QuadVertex{{corners[i][0], corners[i][1], z}, {1, 1, 1, 1}, {0, 0, 1}, {uvs[i][0], uvs[i][1]}};
}

void DrawQuad(const QuadVertex vertices[4], bool withColors) {
    GfxDeviceGLES20& device = TestDevice();
    GLuint buffer = 0;
    gGL.GenBuffers(1, &buffer);
    gGL.BindBuffer(GL_ARRAY_BUFFER, buffer);
    gGL.BufferData(GL_ARRAY_BUFFER, sizeof(QuadVertex) * 4, vertices, GL_STREAM_DRAW);
    struct Attribute {
        GLuint location;
        GLint size;
        size_t offset;
    };
    // The locations are fixed, so the program must have its position at 0, colour at 1, normal at
    // 2 and texture coordinate at 3.
    const Attribute attributes[] = {{0, 3, offsetof(QuadVertex, position)},
                                    {1, 4, offsetof(QuadVertex, color)},
                                    {2, 3, offsetof(QuadVertex, normal)},
                                    {3, 2, offsetof(QuadVertex, uv)}};
    for (const Attribute& a : attributes) {
        // With this array left off, a shader that reads the colour gets the attribute's constant
        // value and not the one in the vertices.
        if (a.location == 1 && !withColors) continue;
        gGL.EnableVertexAttribArray(a.location);
        // While a buffer is bound, GL takes the pointer argument as a byte offset into it.
        gGL.VertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                                reinterpret_cast<const void*>(a.offset));
    }
    device.SetVertexColorPresent(withColors);
    device.SetCurrentPrimitiveType(kPrimitiveTriangleStripDeprecated);
    // Comes after the shaders, colour flag and primitive type are set and directly before the raw
    // draw, which by itself would bypass the device's state.
    device.BeforeDrawCall(false);
    gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    for (const Attribute& a : attributes) gGL.DisableVertexAttribArray(a.location);
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.DeleteBuffers(1, &buffer);
    // The attributes were set behind the ES 2.0 device's back: it must not trust what it last set.
    if (!IsES3Device()) ResetVertexAttributeState();
}

// The caller owns the new texture and gives it back with DeleteTexture.
TextureID MakeTexture(int width, int height, const uint8_t* rgba) {
    const TextureID texture = GfxDevice::IssueTextureId();
    UploadTexture(texture, width, height, rgba);
    return texture;
}

void UploadTexture(TextureID texture, int width, int height, const uint8_t* rgba) {
    GfxDeviceGLES20& device = TestDevice();
    device.GetOrCreateNativeTexture(texture);
    // TexImage2D fills whichever texture is bound, so the texture is bound through the device
    // first.
    device.SetTexture(kShaderFragment, 0, 0, texture, kTexDim2D, 0.0f);
    // Rows are packed tightly. With an alignment of 8 left over from elsewhere, a row 3 pixels
    // wide would be read as 16 bytes and not 12.
    gGL.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gGL.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Nearest filtering and clamping make a sample return one exact texel, so tests can compare
    // colours directly.
    device.SetTextureParams(texture, kTexDim2D, kTexFilterNearest, kTexWrapClamp, 1, false, 0);
}

void DeleteTexture(TextureID texture) { TestDevice().DeleteTexture(texture); }

void ClearShaders() {
    GpuProgram* programs[kShaderTypeCount] = {};
    const GpuProgramParameters* params[kShaderTypeCount] = {};
    const uint8_t* values[kShaderTypeCount] = {};
    TestDevice().SetShaders(programs, params, values);
}

void SetProgram(GpuProgram* program, const GpuProgramParameters* params, const uint8_t* values) {
    GpuProgram* programs[kShaderTypeCount] = {};
    const GpuProgramParameters* paramList[kShaderTypeCount] = {};
    const uint8_t* valueList[kShaderTypeCount] = {};
    // One GLSL program holds both stages, so it goes into the vertex slot and the others stay
    // null.
    programs[kShaderVertex] = program;
    paramList[kShaderVertex] = params;
    valueList[kShaderVertex] = values;
    TestDevice().SetShaders(programs, paramList, valueList);
}

std::vector<uint8_t> BeginProgramFrameWithSheet(GpuProgram& program, GpuProgramParameters& params,
                                                const Quillet::PropertySheet& sheet) {
    std::vector<uint8_t> values(params.GetValuesSize());
    bool missing = false;
    params.PrepareValues(&sheet, values.data(), values.data(), nullptr, missing);
    const float clear[4] = {0, 0, 0, 1};
    BeginProgramFrame(clear);
    SetProgram(&program, &params, values.data());
    // Returning the vector keeps its heap block, so the pointer given to SetProgram stays valid.
    // The caller has to hold the vector for as long as the program is bound.
    return values;
}

}  // namespace OrvexTest
