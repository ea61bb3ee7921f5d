/*
 * Gathers vertices one at a time and draws them as a streamed batch when End is called, cutting
 * runs that grow long. The setters write into m_Current and Vertex appends a copy of it, so a
 * colour or normal set once carries on to later vertices, even across Begin. End copies the list
 * into the device's streaming vertex buffer, points the attributes at it, draws and empties the
 * list. Quads have no primitive type in ES 2.0, so they go out as indexed triangles through an
 * element buffer filled from m_QuadIndices.
 */
#include "Runtime/GfxDevice/GLES20/ImmediateModeGLES20.h"

#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES20/DynamicGLES2VBO.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VBO.h"

namespace { namespace ORVEX_FILE_ID {

// Six 16-bit indices a quad, so 2048 quads take 24576 bytes.
constexpr size_t kQuadTableBytes = (size_t)ImmediateModeGLES20::kQuadTableQuads * 6 * 2;
// The element buffer takes only the first 1024 quads of the table, 12288 bytes. Vertex cuts a quad
// batch at 2044 vertices, which is 511 quads, so the indices drawn stay inside it.
constexpr size_t kQuadBufferBytes = (size_t)ImmediateModeGLES20::kQuadBufferQuads * 6 * 2;
constexpr GLsizei kStride = sizeof(ImmediateVertexGLES20);
constexpr int kMaxTexCoordUnit = 8;

// Truncated, not rounded; no number gives 0, as below 0 does.
uint32_t ColorByte(float value) {
    if (!(value > 0.0f)) return 0;
    if (value > 1.0f) return 255;
    return static_cast<uint32_t>(value * 255.0f);
}

}}  // namespace ::ORVEX_FILE_ID

ImmediateModeGLES20::ImmediateModeGLES20() : m_Vertices(kMemGfxDevice) {
    using namespace ORVEX_FILE_ID;
    std::memset(&m_Current, 0, sizeof(m_Current));
    m_QuadIndices = static_cast<uint16_t*>(ORVEX_MALLOC_ALIGNED(kMemGfxDevice, kQuadTableBytes, 16));
    // Without the table End drops quad batches; the other modes need no indices and still draw.
    if (m_QuadIndices == nullptr) return;
    FillConsecutiveQuadIndices(m_QuadIndices, kQuadTableQuads);
}

ImmediateModeGLES20::~ImmediateModeGLES20() {
    // Deletes the element buffer through GL, so the context must still be usable if quads were
    // drawn. Reset leaves the index table alone, which lets End fill a new buffer from it after a
    // Reset.
    Reset();
    if (m_QuadIndices != nullptr) ORVEX_FREE(kMemGfxDevice, m_QuadIndices);
}

void ImmediateModeGLES20::Reset() {
    if (m_QuadElementBuffer != 0) {
        gGL.DeleteBuffers(1, &m_QuadElementBuffer);
        m_QuadElementBuffer = 0;
    }
    m_Vertices.clear();
    std::memset(&m_Current, 0, sizeof(m_Current));
}

void ImmediateModeGLES20::Begin(int mode) {
    m_Mode = mode;
    m_Vertices.clear();
}

void ImmediateModeGLES20::Vertex(GfxDeviceGLES20& device, float x, float y, float z) {
    const size_t n = m_Vertices.size();
    // Checked before the new vertex is added, and only a whole primitive may be cut. Triangles
    // therefore go out at 2046 vertices (682 triangles), the other modes at 2044, the first
    // multiple of 4 above 2043.
    if (n > kFlushVertexCount) {
        const bool whole = m_Mode == kPrimitiveTriangles ? n % 3 == 0 : n % 4 == 0;
        if (whole) {
            // A strip goes on from its last edge, so the triangles across the cut are drawn; the
            // cut falls at an even vertex, which keeps their winding.
            const bool strip = m_Mode == kPrimitiveTriangleStripDeprecated;
            // Copied out before the flush, because Begin empties the list they come from.
            const ImmediateVertexGLES20 edge[2] = {m_Vertices[n - 2], m_Vertices[n - 1]};
            // Through the device: the ES 3.0 device draws its batches its own way.
            const int mode = m_Mode;
            device.ImmediateEnd();
            Begin(mode);
            if (strip) m_Vertices.insert(m_Vertices.end(), edge, edge + 2);
        }
    }
    m_Current.position[0] = x;
    m_Current.position[1] = y;
    m_Current.position[2] = z;
    m_Vertices.push_back(m_Current);
}

void ImmediateModeGLES20::Normal(float x, float y, float z) {
    m_Current.normal[0] = x;
    m_Current.normal[1] = y;
    m_Current.normal[2] = z;
}

void ImmediateModeGLES20::Color(float r, float g, float b, float a) {
    using namespace ORVEX_FILE_ID;
    // Red lands in the lowest byte, which a little-endian CPU stores first, matching the four-byte
    // attribute set up in End. For example (1, 0.5, 0, 1) gives 0xFF007FFF, since 0.5 becomes 127.
    m_Current.color = ColorByte(r) | (ColorByte(g) << 8) | (ColorByte(b) << 16) | (ColorByte(a) << 24);
}

void ImmediateModeGLES20::TexCoord(float s, float t, float r) {
    // Sets at or above the limit keep what they held before, which is zero after construction or
    // Reset.
    const int sets = gGraphicsCaps.texCoordUnitLimit < kImmediateTexCoordSets ? gGraphicsCaps.texCoordUnitLimit
                                                                                : kImmediateTexCoordSets;
    for (int i = 0; i < sets; ++i) {
        m_Current.texCoords[i][0] = s;
        m_Current.texCoords[i][1] = t;
        m_Current.texCoords[i][2] = r;
    }
}

void ImmediateModeGLES20::MultiTexCoord(int unit, float s, float t, float r) {
    // Units 0 to 7 are accepted, although a vertex has room for 16 sets; the upper eight can be
    // filled only through TexCoord.
    if (unit < 0 || unit >= ORVEX_FILE_ID::kMaxTexCoordUnit) {
        ErrorString("Invalid unit for texcoord");
        return;
    }
    m_Current.texCoords[unit][0] = s;
    m_Current.texCoords[unit][1] = t;
    m_Current.texCoords[unit][2] = r;
}

void ImmediateModeGLES20::End(GfxDeviceGLES20& device) {
    using namespace ORVEX_FILE_ID;
    const size_t n = m_Vertices.size();
    if (n == 0) return;
    if (m_Mode == kPrimitiveQuads && m_QuadIndices == nullptr) {
        m_Vertices.clear();
        return;
    }

    ResetVertexAttributeState();
    DynamicGLES2VBO& dynamicVBO = device.GetDynamicGLES2VBO();
    const size_t bytes = n * sizeof(ImmediateVertexGLES20);
    void* space = dynamicVBO.GetStreamingSpace(GL_ARRAY_BUFFER, bytes, false);
    // The batch is given up here, and the list is emptied as on the normal way out.
    if (space == nullptr) {
        m_Vertices.clear();
        return;
    }
    std::memcpy(space, m_Vertices.data(), bytes);
    // Must come before the VertexAttribPointer calls, as GL ties each attribute to the array
    // buffer bound at that moment.
    gGL.BindBuffer(GL_ARRAY_BUFFER, dynamicVBO.FinishStreamingSpace(bytes, false));
    const uint8_t* base = static_cast<const uint8_t*>(dynamicVBO.GetClientVertexMemory());

    // Made on the first quad batch, and again on the first one after Reset has deleted it.
    if (m_Mode == kPrimitiveQuads && m_QuadElementBuffer == 0 && m_QuadIndices != nullptr) {
        gGL.GenBuffers(1, &m_QuadElementBuffer);
        gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadElementBuffer);
        gGL.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kQuadBufferBytes), m_QuadIndices, GL_STATIC_DRAW);
        gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Mode == kPrimitiveQuads ? m_QuadElementBuffer : 0);

    gGL.EnableVertexAttribArray(0);
    gGL.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, base + offsetof(ImmediateVertexGLES20, position));
    gGL.EnableVertexAttribArray(2);
    gGL.VertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, kStride, base + offsetof(ImmediateVertexGLES20, normal));
    gGL.EnableVertexAttribArray(1);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    gGL.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, base + offsetof(ImmediateVertexGLES20, color));
    const int sets = gGraphicsCaps.textureUnitLimit < kImmediateTexCoordSets ? gGraphicsCaps.textureUnitLimit
                                                                               : kImmediateTexCoordSets;
    // Texture coordinates take the attributes from 3 up and stop at the device's attribute limit.
    // Each set is 12 bytes, so set 5 starts at 28 + 60 = 88 in the vertex.
    for (int i = 0; i < sets && 3 + i < gGraphicsCaps.vertexAttribLimit; ++i) {
        gGL.EnableVertexAttribArray(static_cast<GLuint>(3 + i));
        gGL.VertexAttribPointer(static_cast<GLuint>(3 + i), 3, GL_FLOAT, GL_FALSE, kStride,
                                base + offsetof(ImmediateVertexGLES20, texCoords) + 12 * i);
    }

    device.BeforeDrawCall(true);

    const GLsizei count = static_cast<GLsizei>(n);
    int primitives = 0;
    switch (m_Mode) {
        case kPrimitiveTriangleStripDeprecated:
            gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, count);
            primitives = count - 2;
            break;
        case kPrimitiveQuads:
            // The null pointer is offset 0 in the bound element buffer. The integer division
            // leaves out an unfinished quad: 10 vertices give 2 quads and 12 indices.
            gGL.DrawElements(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
            // Counted in triangles, two a quad: 8 vertices are 2 quads, or 4 triangles.
            primitives = count / 2;
            break;
        case kPrimitiveLines:
            gGL.DrawArrays(GL_LINES, 0, count);
            primitives = count / 2;
            break;
        default:
            gGL.DrawArrays(GL_TRIANGLES, 0, count);
            primitives = count / 3;
            break;
    }
    RecordDrawStatsGLES20(device, primitives, static_cast<uint32_t>(n), 0);

    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ResetVertexAttributeState();
    m_Vertices.clear();
}
