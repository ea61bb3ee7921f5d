// Vertex inputs of the OpenGL ES 3.0 buffers: a record of what feeds each of the 11 attribute
// locations (Vertex, Color, Normal, TexCoord0 to 7), set one by one; the mask of enabled arrays is
// process-wide so only changes reach GL. The bound vertex array is tracked too: a buffer's array
// stays bound after its draw, so code that sets attributes or binds an index buffer for array 0
// first binds array 0 through BindVertexArrayGLES30.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/VBO.h"

struct ChannelBindingSet;
class GfxDevice;

enum { kVertexAttributeCountGLES30 = 11 };

struct VertexArrayRecordGLES30 {
    uint32_t enabled = 0;
    uint32_t buffers[kVertexAttributeCountGLES30] = {};
    uintptr_t offsets[kVertexAttributeCountGLES30] = {};
    uint8_t formats[kVertexAttributeCountGLES30] = {};
    uint8_t counts[kVertexAttributeCountGLES30] = {};
    uint16_t strides[kVertexAttributeCountGLES30] = {};
    uint32_t vertexArray = 0;  // 0: the record only describes the attributes

    void Set(int attribute, uint32_t buffer, uintptr_t offset, int format, int count, int stride);
};

// Where each source channel is: its buffer (0 for client memory), offset or address, format,
// component count and stride; count 0 for a channel that is not there.
struct ChannelSourcesGLES30 {
    uint32_t buffers[kVertexChannelCount] = {};
    uintptr_t offsets[kVertexChannelCount] = {};
    uint8_t formats[kVertexChannelCount] = {};
    uint8_t counts[kVertexChannelCount] = {};
    uint16_t strides[kVertexChannelCount] = {};
};

// The record for the bindings: each wanted input fed by a present channel, then the texgen units'
// coordinates from positions or normals.
VertexArrayRecordGLES30 BuildVertexArrayRecord(const GfxDevice& device, const ChannelBindingSet& bindings,
                                               const ChannelSourcesGLES30& sources);
void SetVertexAttributesGLES30(const VertexArrayRecordGLES30& record);
// A vertex array object holding the record's attributes (enabled, with their buffers) and the
// index buffer its draws use (0 for none).
uint32_t CreateVertexArrayGLES30(const VertexArrayRecordGLES30& record, uint32_t indexBuffer);
// Disables every attribute array below the limit and clears the mask; array 0 is bound after.
void ResetVertexAttributeStateGLES30();
// Binds the vertex array unless it is the one bound already.
void BindVertexArrayGLES30(uint32_t vertexArray);
// Deletes the vertex array; when it was bound, array 0 is bound from then on (as GL does).
void DeleteVertexArrayGLES30(uint32_t vertexArray);
