// Vertex attribute arrays of the ES 2.0 vertex buffers and immediate mode. The inputs of a
// channel binding set map to fixed attribute locations (Vertex 0, Color 1, Normal 2, TexCoord0 to 7
// 3 to 10); the mask of enabled arrays is process-wide so only changes reach GL.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/VBO.h"

struct ChannelBindingSet;
class GfxDevice;

// Where each source channel's data is, and how GL reads it (type 0: unset, not bound). `buffer`
// is the GL buffer bound to the array target while the inputs are set (0: client memory).
struct VertexChannelArrays {
    uint32_t buffer = 0;
    const void* addresses[kVertexChannelCount] = {};
    int strides[kVertexChannelCount] = {};
    int counts[kVertexChannelCount] = {};
    uint32_t types[kVertexChannelCount] = {};
};

// Attribute location of a vertex input, -1 for inputs that are never bound.
int GetVertexInputLocation(int input);
// The GL type of a channel format (0 for an unknown format).
uint32_t GetVertexChannelGLType(int format);
// Enables and points the arrays the bindings want, minus the missing channels' inputs; disables
// the rest; then the texgen units' coordinates from positions or normals. Each location's pointer
// is remembered, so only a changed one reaches GL.
void SetupVertexInputs(const GfxDevice& device, const ChannelBindingSet& channels, const VertexChannelArrays& arrays,
                       uint32_t missingChannels);
// Disables every attribute array and forgets the mask and the pointers.
void ResetVertexAttributeState();
// A GL buffer is being deleted: pointers into it are forgotten (its name may come back).
void ForgetVertexAttributeBuffer(uint32_t buffer);
uint32_t GetEnabledVertexInputMask();
