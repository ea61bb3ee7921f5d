/*
 * Turns a set of channel bindings into enabled GL attribute arrays while sending as few calls as
 * possible. SetupVertexInputs works out which inputs are wanted, drops those without data, then
 * enables, points or disables each one that is wanted or was enabled before; generated texture
 * coordinates are added last. Two pieces of file-wide state mirror GL: the mask of enabled inputs
 * and the last pointer set per location. They describe GL only as long as changes go through these
 * functions, and ResetVertexAttributeState brings both sides back to a known start.
 */
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"

#include <bit>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// Bits are numbered by vertex input, not by attribute location: input 5 is bit 5 (0x20), although
// its array sits at location 3.
uint32_t s_EnabledInputs = 0;

// What GL was last told for one attribute location.
struct AttributePointer {
    // While false, the other fields mean nothing and the next SetPointer for this location always
    // reaches GL.
    bool known = false;
    bool normalised = false;
    int count = 0;
    int stride = 0;
    uint32_t type = 0;
    uint32_t buffer = 0;
    const void* address = nullptr;
};
constexpr int kPointerLocations = 11;
AttributePointer s_Pointers[kPointerLocations];

// The buffer is part of the comparison because VertexAttribPointer captures whatever is bound to
// the array target: offset 0 in another buffer is a different pointer even when all else matches.
// A location outside the table is sent without being remembered.
void SetPointer(int location, const VertexChannelArrays& arrays, int channel, bool normalised) {
    const AttributePointer wanted{true,       normalised,         arrays.counts[channel], arrays.strides[channel],
                                  arrays.types[channel], arrays.buffer, arrays.addresses[channel]};
    if (location < kPointerLocations) {
        AttributePointer& last = s_Pointers[location];
        if (last.known && last.normalised == wanted.normalised && last.count == wanted.count &&
            last.stride == wanted.stride && last.type == wanted.type && last.buffer == wanted.buffer &&
            last.address == wanted.address)
            return;
        last = wanted;
    }
    gGL.VertexAttribPointer(static_cast<GLuint>(location), wanted.count, wanted.type, normalised ? GL_TRUE : GL_FALSE,
                            wanted.stride, wanted.address);
}

// Vertex input fed by each source channel when the channel is bound directly.
constexpr int kNaturalInput[kVertexChannelCount] = {1, 3, 2, 5, 6, 7};
constexpr int kFirstTexCoordInput = 5;
constexpr int kLastTexCoordInput = 12;
constexpr int kTexCoordUnits = 8;

// Positions are never scaled and colours always are, so a colour byte of 255 reads as 1.0. Other
// inputs are scaled only when they hold signed bytes, which maps them to the range -1 to 1.
bool IsNormalised(int input, uint32_t type) {
    if (input == 1) return false;
    if (input == 2) return true;
    return type == GL_BYTE;
}

// Tests the mask but leaves it unchanged; SetupVertexInputs stores the complete new mask once its
// loop is done.
void EnableInput(int input) {
    if (s_EnabledInputs & (1u << input)) return;
    gGL.EnableVertexAttribArray(static_cast<GLuint>(GetVertexInputLocation(input)));
}

// Units whose coordinates are generated from one channel: their texture-coordinate attribute reads it.
uint32_t SetupTexGenInputs(const GfxDevice& device, bool (GfxDevice::*usesTexGen)(int) const, int channel,
                           const VertexChannelArrays& arrays) {
    uint32_t added = 0;
    const int units = gGraphicsCaps.textureUnitLimit < kTexCoordUnits ? gGraphicsCaps.textureUnitLimit : kTexCoordUnits;
    for (int unit = 0; unit < units; ++unit) {
        if (!(device.*usesTexGen)(unit)) continue;
        const int input = kFirstTexCoordInput + unit;
        // Enabled without consulting the mask, since the loop in SetupVertexInputs may just have
        // disabled this very array as not wanted by the bindings.
        gGL.EnableVertexAttribArray(static_cast<GLuint>(GetVertexInputLocation(input)));
        SetPointer(GetVertexInputLocation(input), arrays, channel, false);
        added |= 1u << input;
    }
    return added;
}

}}  // namespace ::ORVEX_FILE_ID

int GetVertexInputLocation(int input) {
    if (input == 1) return 0;
    if (input == 2) return 1;
    if (input == 3) return 2;
    // Texture coordinates follow the three fixed inputs without a gap: input 5 gives location 3
    // and input 12 gives location 10.
    if (input >= ORVEX_FILE_ID::kFirstTexCoordInput && input <= ORVEX_FILE_ID::kLastTexCoordInput) return input - 2;
    return -1;
}

uint32_t GetVertexChannelGLType(int format) {
    switch (format) {
        case kChannelFormatFloat: return GL_FLOAT;
        // The half-float enum of the ES 2.0 extension differs from the ES 3.0 one, so the value
        // comes from the caps.
        case kChannelFormatFloat16: return gGraphicsCaps.halfFloatVertexType;
        case kChannelFormatColor: return GL_UNSIGNED_BYTE;
        case kChannelFormatByte: return GL_BYTE;
        default: return 0;
    }
}

void SetupVertexInputs(const GfxDevice& device, const ChannelBindingSet& channels, const VertexChannelArrays& arrays,
                       uint32_t missingChannels) {
    using namespace ORVEX_FILE_ID;
    // Inputs 1 to 3 and 5 to 12 have attribute locations.
    constexpr uint32_t kBindableInputs = 0x1FEEu;
    uint32_t wanted = channels.boundInputs & kBindableInputs;
    // Mostly no channel is missing: only the missing ones are visited.
    constexpr uint32_t kAllChannels = (1u << kVertexChannelCount) - 1;
    // Each round handles the lowest set bit and then clears it. With channel 2 missing the mask is
    // 4, countr_zero gives 2, and input 2 is dropped from wanted.
    for (uint32_t missing = missingChannels & kAllChannels; missing != 0; missing &= missing - 1)
        wanted &= ~(1u << kNaturalInput[std::countr_zero(missing)]);

    // Only inputs wanted now or enabled before need a call.
    for (uint32_t pending = (wanted | s_EnabledInputs) & kBindableInputs; pending != 0; pending &= pending - 1) {
        const int input = std::countr_zero(pending);
        const int location = GetVertexInputLocation(input);
        const uint32_t bit = 1u << input;
        const int source = channels.inputSources[input];
        // An input fed by a channel the data lacks (or has no GL type for) is not bound.
        if ((wanted & bit) && (source >= kVertexChannelCount || (missingChannels & (1u << source)) ||
                               arrays.types[source] == 0))
            wanted &= ~bit;
        if (wanted & bit) {
            EnableInput(input);
            SetPointer(location, arrays, source, IsNormalised(input, arrays.types[source]));
        } else if (s_EnabledInputs & bit) {
            gGL.DisableVertexAttribArray(static_cast<GLuint>(location));
        }
    }
    // Stored before the generated coordinates are added, so their bits are merged on top. The next
    // call then sees them as enabled and disables those the bindings do not want.
    s_EnabledInputs = wanted;

    const uint32_t vertexBit = 1u << kShaderChannelVertex;
    const uint32_t normalBit = 1u << kShaderChannelNormal;
    if (device.AnyUnitUsesPositionTexGen() && (channels.usedSources & vertexBit) && !(missingChannels & vertexBit))
        s_EnabledInputs |= SetupTexGenInputs(device, &GfxDevice::UnitUsesPositionTexGen, kShaderChannelVertex, arrays);
    if (device.AnyUnitUsesNormalTexGen() && (channels.usedSources & normalBit) && !(missingChannels & normalBit))
        s_EnabledInputs |= SetupTexGenInputs(device, &GfxDevice::UnitUsesNormalTexGen, kShaderChannelNormal, arrays);
}

void ResetVertexAttributeState() {
    using namespace ORVEX_FILE_ID;
    // Goes through every location GL offers, not just those in the mask, so arrays enabled
    // elsewhere are switched off too. Mask and pointers must be cleared with it, or later setups
    // would skip calls GL needs.
    for (int location = 0; location < gGraphicsCaps.vertexAttribLimit; ++location)
        gGL.DisableVertexAttribArray(static_cast<GLuint>(location));
    s_EnabledInputs = 0;
    for (AttributePointer& pointer : s_Pointers) pointer = AttributePointer();
}

void ForgetVertexAttributeBuffer(uint32_t buffer) {
    using namespace ORVEX_FILE_ID;
    // Without this, a new buffer given the same name, layout and offset would compare equal in
    // SetPointer, and the attribute would never be pointed at the new storage.
    for (AttributePointer& pointer : s_Pointers)
        if (pointer.buffer == buffer) pointer = AttributePointer();
}

uint32_t GetEnabledVertexInputMask() { return ORVEX_FILE_ID::s_EnabledInputs; }
