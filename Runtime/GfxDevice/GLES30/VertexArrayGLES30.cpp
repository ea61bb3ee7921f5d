/*
 * Turns channel bindings into a record of vertex attributes and applies it to OpenGL ES 3.0 in one
 * of two ways. The record is either written into a new vertex array object, which keeps it for
 * later draws, or set directly on array 0, where only changed enables are sent. Both ways rely on
 * the tracked bound array, so vertex arrays must be bound through BindVertexArrayGLES30, or the
 * state reset afterwards.
 */
#include "Runtime/GfxDevice/GLES30/VertexArrayGLES30.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// Describes array 0 only. Enables belong to the vertex array object, so CreateVertexArrayGLES30
// leaves this mask alone.
uint32_t s_EnabledAttributes = 0;
// The bound vertex array; unknown until the first bind after the state was invalidated.
constexpr uint32_t kUnknownVertexArray = ~0u;
uint32_t s_BoundVertexArray = kUnknownVertexArray;

// The vertex input each attribute location takes.
constexpr int kAttributeInputs[kVertexAttributeCountGLES30] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
// Unit n feeds location 3 + n, so 8 units end at location 10, the last one.
constexpr int kFirstTexCoordAttribute = 3;
constexpr int kTexGenUnits = 8;

// The member pointer picks the position or the normal test, so one loop serves both kinds.
void AddTexGen(VertexArrayRecordGLES30& record, const GfxDevice& device, bool (GfxDevice::*uses)(int) const,
               const ChannelSourcesGLES30& s, int channel) {
    if (s.counts[channel] == 0) return;
    const int units = gGraphicsCaps.textureUnitLimit < kTexGenUnits ? gGraphicsCaps.textureUnitLimit : kTexGenUnits;
    for (int unit = 0; unit < units; ++unit)
        if ((device.*uses)(unit))
            record.Set(kFirstTexCoordAttribute + unit, s.buffers[channel], s.offsets[channel], s.formats[channel],
                       s.counts[channel], s.strides[channel]);
}

}}  // namespace ::ORVEX_FILE_ID

// A second call for the same attribute replaces the first, which texgen relies on. Format and
// count are narrowed to 8 bits and the stride to 16, so a stride has to stay below 65536.
void VertexArrayRecordGLES30::Set(int attribute, uint32_t buffer, uintptr_t offset, int format, int count, int stride) {
    enabled |= 1u << attribute;
    buffers[attribute] = buffer;
    offsets[attribute] = offset;
    formats[attribute] = (uint8_t)format;
    counts[attribute] = (uint8_t)count;
    strides[attribute] = (uint16_t)stride;
}

VertexArrayRecordGLES30 BuildVertexArrayRecord(const GfxDevice& device, const ChannelBindingSet& bindings,
                                               const ChannelSourcesGLES30& s) {
    using namespace ORVEX_FILE_ID;
    VertexArrayRecordGLES30 record;
    for (int attribute = 0; attribute < kVertexAttributeCountGLES30; ++attribute) {
        const int input = kAttributeInputs[attribute];
        if (!(bindings.boundInputs & (1u << input))) continue;
        const int channel = bindings.inputSources[input];
        // The range test has to come before the count lookup. An attribute skipped here stays out
        // of the enabled mask, and the shader then reads GL's constant value for it.
        if (channel >= kVertexChannelCount || s.counts[channel] == 0) continue;
        record.Set(attribute, s.buffers[channel], s.offsets[channel], s.formats[channel], s.counts[channel],
                   s.strides[channel]);
    }
    // Runs after the plain bindings so that generated coordinates override a bound texture
    // coordinate. Normals come last and win for a unit that reports both.
    if (device.AnyUnitUsesPositionTexGen() && (bindings.usedSources & (1u << kShaderChannelVertex)))
        AddTexGen(record, device, &GfxDevice::UnitUsesPositionTexGen, s, kShaderChannelVertex);
    if (device.AnyUnitUsesNormalTexGen() && (bindings.usedSources & (1u << kShaderChannelNormal)))
        AddTexGen(record, device, &GfxDevice::UnitUsesNormalTexGen, s, kShaderChannelNormal);
    return record;
}

namespace { namespace ORVEX_FILE_ID {

// GL stores the current GL_ARRAY_BUFFER with the pointer, so the attribute's buffer must be bound
// first. With buffer 0 the offset is an address in client memory.
void SetPointer(const VertexArrayRecordGLES30& record, int attribute) {
    const int format = record.formats[attribute];
    // Normalising maps an unsigned 255 to 1.0. Location 0 holds positions, whose byte values have
    // to reach the shader unscaled.
    const bool normalised = attribute != 0 && (format == kChannelFormatColor || format == kChannelFormatByte);
    gGL.VertexAttribPointer(attribute, record.counts[attribute], GetVertexChannelGLType(format), normalised ? GL_TRUE : GL_FALSE,
                            record.strides[attribute], reinterpret_cast<const void*>(record.offsets[attribute]));
}

}}  // namespace ::ORVEX_FILE_ID

void BindVertexArrayGLES30(uint32_t vertexArray) {
    using namespace ORVEX_FILE_ID;
    if (s_BoundVertexArray == vertexArray) return;
    gGL3.BindVertexArray(vertexArray);
    s_BoundVertexArray = vertexArray;
}

void DeleteVertexArrayGLES30(uint32_t vertexArray) {
    using namespace ORVEX_FILE_ID;
    if (vertexArray == 0) return;
    gGL3.DeleteVertexArrays(1, &vertexArray);
    // GL may hand out the same name again. If the deleted one were still tracked, binding its
    // successor would be skipped.
    if (s_BoundVertexArray == vertexArray) s_BoundVertexArray = 0;
}

// The new array stays bound: its first draw follows.
uint32_t CreateVertexArrayGLES30(const VertexArrayRecordGLES30& record, uint32_t indexBuffer) {
    using namespace ORVEX_FILE_ID;
    GLuint name = 0;
    gGL3.GenVertexArrays(1, &name);
    // The index buffer binding is part of the vertex array, so the new array is bound first.
    // Otherwise the index buffer would land in the array bound before.
    BindVertexArrayGLES30(name);
    gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    uint32_t bound = 0;
    // Makes GL agree with bound = 0, so the loop can skip the bind for attributes that share a
    // buffer.
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    for (int attribute = 0; attribute < kVertexAttributeCountGLES30; ++attribute) {
        if (!(record.enabled & (1u << attribute))) continue;
        if (record.buffers[attribute] != bound) {
            bound = record.buffers[attribute];
            gGL.BindBuffer(GL_ARRAY_BUFFER, bound);
        }
        gGL.EnableVertexAttribArray(attribute);
        SetPointer(record, attribute);
    }
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    return name;
}

void SetVertexAttributesGLES30(const VertexArrayRecordGLES30& record) {
    using namespace ORVEX_FILE_ID;
    // The mask describes array 0, and ES 3.0 accepts client memory pointers only there.
    BindVertexArrayGLES30(0);
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
    uint32_t bound = 0;
    for (int attribute = 0; attribute < kVertexAttributeCountGLES30; ++attribute) {
        const uint32_t bit = 1u << attribute;
        // Going from mask 1011 to 0011 sends one disable, for location 3. The pointers of
        // locations 0 and 1 are set again regardless, as buffers and offsets are not compared.
        if (record.enabled & bit) {
            if (!(s_EnabledAttributes & bit)) gGL.EnableVertexAttribArray(attribute);
            if (record.buffers[attribute] != bound) {
                bound = record.buffers[attribute];
                gGL.BindBuffer(GL_ARRAY_BUFFER, bound);
            }
            SetPointer(record, attribute);
        } else if (s_EnabledAttributes & bit) {
            gGL.DisableVertexAttribArray(attribute);
        }
    }
    s_EnabledAttributes = record.enabled;
    gGL.BindBuffer(GL_ARRAY_BUFFER, 0);
}

void ResetVertexAttributeStateGLES30() {
    using namespace ORVEX_FILE_ID;
    // Whatever was bound, array 0 is bound now.
    s_BoundVertexArray = kUnknownVertexArray;
    BindVertexArrayGLES30(0);
    // Goes up to the device limit instead of the 11 locations used here, because after outside GL
    // calls the mask says nothing about what is enabled.
    for (int location = 0; location < gGraphicsCaps.vertexAttribLimit; ++location) gGL.DisableVertexAttribArray(location);
    s_EnabledAttributes = 0;
}
