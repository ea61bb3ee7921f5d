// Drawing for program tests: a frame on the 64x64 back buffer with plain state, quads from raw GL
// buffers through the device's draw preparation, and small textures registered with the device.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"

namespace Quillet {
class PropertySheet;
}

namespace OrvexTest {

struct QuadVertex {
    float position[3];
    float color[4];
    float normal[3];
    float uv[2];
};

// Clears to `clear`, no depth test, culling or blending, world and view identity and a projection
// that maps x and y of 0..1 onto the back buffer.
void BeginProgramFrame(const float clear[4]);
void EndProgramFrame();
// A quad over x, y in [x0, x1] x [y0, y1] at depth z, uv 0..1, white vertices, normal +z.
void MakeQuad(QuadVertex vertices[4], float x0, float y0, float x1, float y1, float z = 0.0f);
void DrawQuad(const QuadVertex vertices[4], bool withColors = true);
// An RGBA texture with point filtering, clamped.
TextureID MakeTexture(int width, int height, const uint8_t* rgba);
// Uploads the pixels into the texture, as MakeTexture does (a new GL texture when it has none).
void UploadTexture(TextureID texture, int width, int height, const uint8_t* rgba);
void DeleteTexture(TextureID texture);
// No GLSL program: the next draws use the fixed-function emulation.
void ClearShaders();
void SetProgram(GpuProgram* program, const GpuProgramParameters* params, const uint8_t* values);
// BeginProgramFrame cleared to black, then the program set to draw with the sheet's values; the
// values it answers must live until the frame's draws are done.
std::vector<uint8_t> BeginProgramFrameWithSheet(GpuProgram& program, GpuProgramParameters& params,
                                                const Quillet::PropertySheet& sheet);

// The GLSL ES 3.00 form of an ES 2.0 program text ("!!GLES"): "!!GLES3" and "#version 300 es", in and
// out for attributes and varyings (shared varyings move into both sections), texture() and a declared
// colour output.
std::string ES3ProgramText(const std::string& es2Text);
// The program text the device under test takes: as it is on ES 2.0, its ES 3.0 form on ES 3.0.
std::string DeviceProgramText(const std::string& es2Text);
// A shader definition with a "gles3 " sub-program (the ES 3.0 form) after each "gles " one.
std::string WithES3SubPrograms(const std::string& definition);

}  // namespace OrvexTest
