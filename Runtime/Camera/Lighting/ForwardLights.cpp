/*
 * Sorts the lights that reach an object by importance and shares them out among the ways of
 * forward shading. SelectForwardLights fills a block with one main directional light, lights with
 * an additive pass of their own, up to four vertex lights, and spherical harmonics for what
 * remains. SetupForwardBaseLights then writes the harmonics, vertex lights and main light to the
 * shader constants, and SetupForwardAddLight does so for a single light. For vertex-lit shading
 * only a sorted, capped list is chosen. The blocks point into ActiveLights, which must stay
 * unchanged while they are in use.
 */
#include "Runtime/Camera/Lighting/ForwardLights.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/CameraUtility.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"

namespace { namespace ORVEX_FILE_ID {

// Large enough to outweigh ordinary brightness: a light of importance 5 gets 1005 when important
// and -995 when not important.
float RenderModeBias(int mode) { return mode == kLightRenderImportant ? 1000.0f : mode == kLightRenderNotImportant ? -1000.0f : 0.0f; }

ColorRGBAf LightColor(const Light& light) {
    return IsLinearColorSpace() ? GammaToLinearSpace(light.GetColor()) : light.GetColor();
}

// Points towards the light, against the way it shines.
Vector3f LightDirection(const Light& light) { return -light.GetForward(); }

}}  // namespace ::ORVEX_FILE_ID

void SortLightsByImportance(std::vector<LightImportance>& out, const std::vector<int>& indices, size_t count,
                            const ActiveLights& lights, const Vector3f& center) {
    out.clear();
    for (size_t i = 0; i < count; ++i) {
        const Light& light = *lights.lights[size_t(indices[i])].light;
        const ColorRGBAf& c = light.GetColor();
        // Brightness as the eye weighs it: white at intensity 2 gives 2, pure red at the same
        // intensity 0.6. The colour is taken without the linear conversion that LightColor makes.
        float base = light.GetIntensity() * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
        if (light.GetType() == kLightDirectional) {
            // A directional light has no distance to weaken it; one with shadows counts
            // sixteenfold, so it tends to come first and become the main light.
            if (light.GetShadows().m_Type != 0) base *= 16.0f;
        } else {
            base *= light.GetAttenuationAt(SqrMagnitude(center - light.GetWorldPosition()));
        }
        // A light of no number (a script's colour) is the least important: the sort needs an
        // order among all its keys.
        const float importance = base + ORVEX_FILE_ID::RenderModeBias(light.GetRenderMode());
        out.push_back({indices[i], std::isnan(importance) ? -std::numeric_limits<float>::infinity() : importance});
    }
    // Most important first. Lights of equal importance may come out in either order, as std::sort
    // is not stable.
    std::sort(out.begin(), out.end(), [](const LightImportance& a, const LightImportance& b) { return a.importance > b.importance; });
}

int ChooseVertexLitLights(const std::vector<LightImportance>& sorted, const ActiveLights& lights, const ActiveLight** out) {
    // The array behind out needs room for kMaxVertexLitLights pointers, since the device limit can
    // only lower the count.
    const int n = std::min({gGraphicsCaps.vertexLightLimit, kMaxVertexLitLights, int(sorted.size())});
    for (int i = 0; i < n; ++i) out[i] = &lights.lights[size_t(sorted[size_t(i)].index)];
    return n;
}

VertexLitLights SelectVertexLitLights(const std::vector<int>& lightIndices, const ActiveLights& lights, const VisibleNode& node) {
    std::vector<LightImportance> sorted;
    SortLightsByImportance(sorted, lightIndices, lightIndices.size(), lights, node.worldAABB.m_Center);
    VertexLitLights chosen;
    chosen.count = ChooseVertexLitLights(sorted, lights, chosen.lights);
    return chosen;
}

void SetupVertexLights(int count, const ActiveLight* const* lights) {
    const int n = std::min(gGraphicsCaps.vertexLightLimit, count);
    for (int i = 0; i < n; ++i) lights[i]->light->SetupVertexLight(i, lights[i]->fade);
    // Called even when no light was set, so that lights of an earlier draw do not stay on.
    GetGfxDevice().DisableLights(n);
}

// Adds to the coefficients already in the block, treating the light as if it shone from one
// direction on the whole object.
void AddLightToSH(const VisibleNode& node, const Light& light, ForwardLightsBlock& block, float weight) {
    const Vector3f& center = node.worldAABB.m_Center;
    Vector3f direction;
    float scale = light.GetIntensity();
    if (light.GetType() == kLightDirectional) {
        direction = ORVEX_FILE_ID::LightDirection(light);
    } else {
        const Vector3f v = light.GetWorldPosition() - center;
        const float length = Magnitude(v);
        // A light at the very centre has no direction. The zero vector leaves only the terms 0 and
        // 6 of the basis, which do not depend on one alone.
        direction = length > 0.00001f ? v / length : Vector3f();
        // Dividing by the inverse scale brings the local extent to world size: extent (1, 1, 1)
        // with inverse scale 0.5 gives (2, 2, 2), so s2 is 12.
        const Vector3f half = node.localAABB.m_Extent / node.inverseScale;
        const float s2 = SqrMagnitude(half), range2 = light.GetRange() * light.GetRange();
        // A light that reaches less far than the object's half diagonal lights only part of it and
        // is weakened to match: range 3 against s2 = 12 gives 9 / 12 = 0.75.
        if (range2 < s2) scale *= range2 / s2;
        // The distance is never taken as less than the half diagonal, so a light inside the bounds
        // does not flood the whole object.
        scale *= light.GetAttenuationAt(std::max(SqrMagnitude(center - light.GetWorldPosition()), s2));
    }
    const ColorRGBAf c = ORVEX_FILE_ID::LightColor(light);
    const float k = scale * 2.0f * weight * 2.956793f;
    const float x = direction.x, y = direction.y, z = direction.z;
    // The order is constant, y, z, x, xy, yz, zz, xz, xx - yy. SetSHConstants relies on this order
    // and on the signs.
    const float basis[9] = {0.282095f, -0.488603f * y, 0.488603f * z, -0.488603f * x, 1.092548f * x * y,
                            -1.092548f * y * z, 0.946176f * (z * z - 1.0f / 3.0f), -1.092548f * x * z,
                            0.546274f * (x * x - y * y)};
    for (int i = 0; i < 9; ++i) {
        block.sh[i][0] += c.r * k * basis[i];
        block.sh[i][1] += c.g * k * basis[i];
        block.sh[i][2] += c.b * k * basis[i];
    }
}

ForwardLightsBlock SelectForwardLights(const std::vector<int>& lightIndices, const ActiveLights& lights,
                                       const VisibleNode& node, bool lightmapped, bool vertexLitFallback,
                                       int pixelLightLimit, bool noAdditivePass, const ColorRGBAf& ambient) {
    using namespace ORVEX_FILE_ID;
    ForwardLightsBlock block;
    size_t considered = 0;
    // Stops at the first off-screen light, which counts on the indices naming on-screen lights
    // first, as ActiveLights orders them. Vertex-lit shading takes the off-screen ones as well.
    while (considered < lightIndices.size() && (vertexLitFallback || !lights.lights[size_t(lightIndices[considered])].offScreen))
        ++considered;
    std::vector<LightImportance> sorted;
    SortLightsByImportance(sorted, lightIndices, considered, lights, node.worldAABB.m_Center);
    // The block then holds vertex lights alone: no main light is chosen and no ambient is added to
    // the harmonics.
    if (vertexLitFallback) {
        const ActiveLight* chosen[kMaxVertexLitLights];
        block.vertexCount = ChooseVertexLitLights(sorted, lights, chosen);
        block.lights.assign(chosen, chosen + block.vertexCount);
        return block;
    }
    // The reverse of k0 in SetSHConstants, 1 / (2 * 1.7724539), so an ambient of 0.2 is stored as
    // about 0.709 and reaches the shader as 0.2 again.
    const float ambientScale = 3.5449078f;
    block.sh[0][0] = ambient.r * ambientScale;
    block.sh[0][1] = ambient.g * ambientScale;
    block.sh[0][2] = ambient.b * ambientScale;
    std::vector<const ActiveLight*> vertexLights;
    // The layer lives on the game object: read only when there are lights to match it against.
    const int layer = sorted.empty() ? 0 : node.renderer->GetLayer();
    for (const LightImportance& item : sorted) {
        const ActiveLight& record = lights.lights[size_t(item.index)];
        const Light& light = *record.light;
        const int mode = record.renderMode;
        const bool onlyRealtimeElsewhere = lightmapped && record.lightmapKind == 0;
        if (item.index == 0 && lights.hasMainLight && block.mainLight != nullptr && !onlyRealtimeElsewhere) continue;
        // The list is sorted, so the first light to pass becomes the main one. For layer 3 the
        // culling mask must have bit 8 set. The main light is kept out of block.lights.
        if (block.mainLight == nullptr && record.type == kLightDirectional && mode != kLightRenderNotImportant &&
            !record.hasCookie && !onlyRealtimeElsewhere && (record.cullingMask & (1u << layer)) != 0) {
            block.mainLight = &record;
            continue;
        }
        // Important lights ignore the limit but use it up. With a limit of 2, three important
        // lights all get a pass and a fourth, ordinary one gets none.
        const bool pixel = mode == kLightRenderImportant || (mode != kLightRenderNotImportant && block.additiveCount < pixelLightLimit);
        if (pixel && !noAdditivePass) {
            block.lights.push_back(&record);
            ++block.additiveCount;
            continue;
        }
        // On a lightmapped object the lights left over are dropped, adding neither vertex light
        // nor harmonics.
        if (lightmapped) continue;
        // Of six point lights without a pass, the four most important become vertex lights and the
        // other two go into the harmonics. Directional lights go there at once.
        if (record.type == kLightDirectional || vertexLights.size() >= 4) AddLightToSH(node, light, block, 1.0f);
        else vertexLights.push_back(&record);
    }
    block.vertexCount = int(vertexLights.size());
    // Additive lights first, vertex lights after them: SetupForwardBaseLights finds vertex light i
    // at additiveCount + i.
    block.lights.insert(block.lights.end(), vertexLights.begin(), vertexLights.end());
    return block;
}

// Repacks nine coefficients per colour into seven vectors: linear and constant terms in the first
// three, four quadratic terms in the next three, and xx - yy for all colours in the last.
void SetSHConstants(const float sh[9][3]) {
    static const int a[3] = {BuiltinVectorIndex("orvex_SHAr"), BuiltinVectorIndex("orvex_SHAg"), BuiltinVectorIndex("orvex_SHAb")};
    static const int b[3] = {BuiltinVectorIndex("orvex_SHBr"), BuiltinVectorIndex("orvex_SHBg"), BuiltinVectorIndex("orvex_SHBb")};
    static const int c = BuiltinVectorIndex("orvex_SHC");
    const float root = 1.7724539f;
    const float k1 = std::sqrt(3.0f) / (3.0f * root), k0 = 1.0f / (2.0f * root), k6 = std::sqrt(5.0f) / (16.0f * root);
    const float k = std::sqrt(15.0f) / (8.0f * root);
    for (int ch = 0; ch < 3; ++ch) {
        // The minus signs undo those of the basis. Term 6 stands for zz - 1/3: its zz part goes
        // into the second set as 3 * k6, and the constant third is taken off here as k6.
        SetBuiltinVector(a[ch], Vector4f(-k1 * sh[3][ch], -k1 * sh[1][ch], k1 * sh[2][ch], k0 * sh[0][ch] - k6 * sh[6][ch]));
        SetBuiltinVector(b[ch], Vector4f(k * sh[4][ch], -k * sh[5][ch], 3.0f * k6 * sh[6][ch], -k * sh[7][ch]));
    }
    SetBuiltinVector(c, Vector4f(k * 0.5f * sh[8][0], k * 0.5f * sh[8][1], k * 0.5f * sh[8][2], 1.0f));
}

void SetupForwardBaseLights(const ForwardLightsBlock& block) {
    SetSHConstants(block.sh);
    static const int posX = BuiltinVectorIndex("orvex_4LightPosX0"), posY = BuiltinVectorIndex("orvex_4LightPosY0");
    static const int posZ = BuiltinVectorIndex("orvex_4LightPosZ0"), atten = BuiltinVectorIndex("orvex_4LightAtten0");
    static const int colors[4] = {BuiltinVectorIndex("orvex_LightColor0"), BuiltinVectorIndex("orvex_LightColor1"),
                                  BuiltinVectorIndex("orvex_LightColor2"), BuiltinVectorIndex("orvex_LightColor3")};
    static const int vertexKeyword = ShaderKeywords::Create("VERTEXLIGHT_ON");
    // Slots beyond the vertex lights keep position 0 and attenuation 1, with a default colour.
    float x[4] = {}, y[4] = {}, z[4] = {}, at[4] = {1, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Vector4f color;
        if (i < block.vertexCount) {
            const Light& light = *block.lights[size_t(block.additiveCount + i)]->light;
            float scale = 2.0f * light.GetIntensity();
            // Only the last, least important vertex light is scaled by the blend.
            if (i == block.vertexCount - 1) scale *= block.lastVertexBlend;
            const ColorRGBAf c = IsLinearColorSpace() ? GammaToLinearSpace(light.GetColor()) : light.GetColor();
            color = Vector4f(c.r * scale, c.g * scale, c.b * scale, c.a * scale);
            const Vector3f& p = light.GetWorldPosition();
            x[i] = p.x, y[i] = p.y, z[i] = p.z;
            // Falls with the square of the range: 1 at range 5, 0.25 at range 10.
            at[i] = 25.0f / (light.GetRange() * light.GetRange());
        }
        if (block.vertexCount > 0) SetBuiltinVector(colors[i], color);
    }
    if (block.vertexCount > 0) {
        SetBuiltinVector(posX, Vector4f(x[0], x[1], x[2], x[3]));
        SetBuiltinVector(posY, Vector4f(y[0], y[1], y[2], y[3]));
        SetBuiltinVector(posZ, Vector4f(z[0], z[1], z[2], z[3]));
        SetBuiltinVector(atten, Vector4f(at[0], at[1], at[2], at[3]));
        g_ShaderKeywords.Enable(vertexKeyword);
    } else {
        // Keywords are global, so one left on by the previous object would still apply. The vertex
        // light constants are left as they stand.
        g_ShaderKeywords.Disable(vertexKeyword);
    }
    static const int lightColor = BuiltinVectorIndex("_LightColor0");
    if (block.mainLight == nullptr) {
        // The constant would otherwise still hold the colour of the light set before.
        SetBuiltinVector(lightColor, Vector4f());
        return;
    }
    SetupForwardAddLight(*block.mainLight->light, 1.0f);
}

void SetupForwardAddLight(const Light& light, float scale) {
    static const int position = BuiltinVectorIndex("_WorldSpaceLightPos0");
    static const int lightMatrix = BuiltinMatrixIndex("_LightMatrix0");
    if (light.GetType() == kLightDirectional) {
        const Vector3f d = ORVEX_FILE_ID::LightDirection(light);
        // The last component tells the two kinds apart: 0 marks a direction, 1 a position.
        SetBuiltinVector(position, Vector4f(d.x, d.y, d.z, 0.0f));
    } else {
        const Vector3f& p = light.GetWorldPosition();
        SetBuiltinVector(position, Vector4f(p.x, p.y, p.z, 1.0f));
    }
    Matrix4x4f matrix;
    // When no matrix is computed, the constant keeps its earlier value.
    if (light.ComputeLightMatrix(matrix)) SetBuiltinMatrix(lightMatrix, matrix);
    light.SetLightKeyword();
    light.SetLightColorAndTexture(scale);
}

void SetLightScissorRect(const Rectf& lightRect, const Rectf& cameraRect) {
    // The light's rectangle is in fractions of the camera's. With x 0.5 and width 0.25 in a camera
    // at x 100, 800 wide, it starts at 500 and is 200 wide.
    const Rectf pixels(lightRect.x * cameraRect.width + cameraRect.x, lightRect.y * cameraRect.height + cameraRect.y,
                       lightRect.width * cameraRect.width, lightRect.height * cameraRect.height);
    const RectInt r = FlipRectForDevice(RoundRectToInt(pixels));
    GetGfxDevice().SetScissorRect(r.x, r.y, r.width, r.height);
}

// The rectangle goes to the device unflipped, unlike in SetLightScissorRect, so it must already be
// in device orientation. It is not read when disabling.
void SetupLightScissor(bool enable, const int rect[4]) {
    GfxDevice& device = GetGfxDevice();
    if (enable) device.SetScissorRect(rect[0], rect[1], rect[2], rect[3]);
    else device.DisableScissor();
}
