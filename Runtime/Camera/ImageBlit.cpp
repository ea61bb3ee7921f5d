/*
 * Draws a source texture over the whole target, one immediate-mode quad per material pass. Both
 * blits open a frame if none is running, activate the target, bind the source, load the
 * projection, and then set each pass before drawing its quad. The plain blit goes through the
 * single-material one with a built-in copy material. Whether the source is upside down is found
 * when it is bound and carried on to the quad's texture coordinates.
 */
#include "Runtime/Camera/ImageBlit.h"

#include <vector>

#include "Runtime/Camera/BuiltinMaterial.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kResolveAntiAliasing = 2;
// Lies between the -1 and 100 given to LoadFullScreenOrtho.
constexpr float kQuadDepth = 0.1f;

// Begins a frame when the device is outside one and ends it again.
class FrameScope {
public:
    // Remembers whether this scope opened the frame, so a blit made inside a running frame leaves
    // it open for its owner.
    FrameScope() : m_Began(!GetGfxDevice().IsInsideFrame()) {
        if (m_Began) GetGfxDevice().BeginFrame();
    }
    ~FrameScope() {
        if (m_Began) GetGfxDevice().EndFrame();
    }
    // A copy would end the same frame twice.
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool m_Began;
};

void MakeTargetActive(RenderTexture* destination, bool setTarget) {
    const RenderTexture* active = RenderTexture::GetActive();
    // Read before SetActive replaces the active target, since it is the outgoing target's samples
    // that count.
    const bool antiAliased = active != nullptr && active->GetAntiAliasing() > 1;
    if (antiAliased || setTarget) RenderTexture::SetActive(destination, 0, -1, antiAliased ? kResolveAntiAliasing : 0);
}

// Sets "_MainTex" to the source where the material has it; true when the source is upside down.
bool BindSource(Texture* source, Material& material) {
    // Without a source the material keeps whatever texture it already has, and the quad is drawn
    // upright.
    if (source == nullptr) return false;
    static const int mainTex = Quillet::FastPropertyName("_MainTex").index;
    if (material.HasProperty(mainTex)) material.SetTexture(mainTex, source);
    // A negative texel height marks an image stored upside down.
    return source->GetTexelSizeY() < 0.0f;
}

// The passes counted are those of the active sub-shader, so they are set on it too.
int ActiveSubShader(const Material& material) {
    const Shader* shader = material.GetShader();
    return shader != nullptr ? shader->GetActiveSubShaderIndex() : 0;
}

// The corners in drawing order with their texture coordinates, the vertical one flipped for an
// upside-down source; each unit's coordinates are shifted by its offset.
void DrawQuad(bool flipped, int unitCount, const Vector2f* shifts) {
    const float bottom = flipped ? 1.0f : 0.0f, top = flipped ? 0.0f : 1.0f;
    // Each row is x, y, u, v, going round the edge as a quad primitive needs. For a flipped source
    // the corner at y 0 reads v 1 and the one at y 1 reads v 0.
    const float corners[4][4] = {{0, 0, 0, bottom}, {0, 1, 0, top}, {1, 1, 1, top}, {1, 0, 1, bottom}};
    GfxDevice& device = GetGfxDevice();
    device.ImmediateBegin(kPrimitiveQuads);
    device.ImmediateColor(1.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& corner : corners) {
        // Coordinates come before the vertex they belong to. With no units, a single unshifted set
        // is sent.
        if (unitCount == 0) device.ImmediateTexCoord(corner[2], corner[3], 0.0f);
        for (int unit = 0; unit < unitCount; ++unit)
            device.ImmediateMultiTexCoord(unit, corner[2] + shifts[unit].x, corner[3] + shifts[unit].y, 0.0f);
        device.ImmediateVertex(corner[0], corner[1], kQuadDepth);
    }
    device.ImmediateEnd();
}

}}  // namespace ::ORVEX_FILE_ID

void Blit(Texture* source, RenderTexture* destination) {
    // If the built-in material can't be had, nothing is drawn and the active target stays as it
    // was.
    if (Material* copy = GetBuiltinMaterial(kBlitCopyShaderResourceName)) BlitWithMaterial(source, destination, *copy, -1, true);
}

void BlitWithMaterial(Texture* source, RenderTexture* destination, Material& material, int pass, bool setTarget) {
    using namespace ORVEX_FILE_ID;
    // Declared first so that it is destroyed last: the frame ends after the matrix scope has
    // closed, on the early return too.
    FrameScope frame;
    MakeTargetActive(destination, setTarget);
    const bool flipped = BindSource(source, material);
    const int passCount = material.GetPassCount();
    // With three passes, -1 to 2 are accepted. The target and source are already set by now, so a
    // refused pass leaves those changes in place.
    if (pass < -1 || pass >= passCount) {
        ErrorString("Invalid pass number for Graphics.Blit");
        return;
    }
    DeviceMatrixScope matrices;
    LoadFullScreenOrtho(-1.0f, 100.0f);
    // The range is half open: of three passes, -1 gives 0 to 3 and 1 gives 1 to 2.
    const int first = pass == -1 ? 0 : pass, end = pass == -1 ? passCount : pass + 1;
    const int subShader = ActiveSubShader(material);
    for (int index = first; index < end; ++index) {
        material.SetPass(index, subShader);
        DrawQuad(flipped, 0, nullptr);
    }
}

// The count must not be negative, and `offsets` must hold at least that many entries.
void BlitMultiTap(Texture* source, RenderTexture* destination, Material& material, int offsetCount, const Vector2f* offsets) {
    using namespace ORVEX_FILE_ID;
    FrameScope frame;
    RenderTexture::SetActive(destination);
    const bool flipped = BindSource(source, material);
    // Offsets in source texels; without a source, or one of no texels, they count as none.
    std::vector<Vector2f> shifts(offsetCount, Vector2f(0.0f, 0.0f));
    // Texels become texture coordinates here: an offset of (1, 1) in a 256 by 128 source shifts by
    // about (0.0039, 0.0078). For a flipped source y is negated, as v then runs the other way. The
    // size test also prevents a division by zero.
    if (source != nullptr && source->GetDataWidth() > 0 && source->GetDataHeight() > 0)
        for (int i = 0; i < offsetCount; ++i)
            shifts[i] = Vector2f(offsets[i].x / source->GetDataWidth(), (flipped ? -offsets[i].y : offsets[i].y) / source->GetDataHeight());
    static const int blurOffsets = Quillet::FastPropertyName("_BlurOffsets").index;
    const Vector2f first = offsetCount > 0 ? offsets[0] : Vector2f(0.0f, 0.0f);
    DeviceMatrixScope matrices;
    LoadFullScreenOrtho(-1.0f, 100.0f);
    const int subShader = ActiveSubShader(material);
    for (int index = 0; index < material.GetPassCount(); ++index) {
        // The shader gets the first offset still in texels, not the scaled shift, and the flip as
        // 1 or 0 in alpha.
        material.SetColor(blurOffsets, ColorRGBAf(first.x, first.y, 0.0f, flipped ? 1.0f : 0.0f));
        material.SetPass(index, subShader);
        // With no offsets the data pointer may be null, but DrawQuad then never reads it.
        DrawQuad(flipped, offsetCount, shifts.data());
    }
}
