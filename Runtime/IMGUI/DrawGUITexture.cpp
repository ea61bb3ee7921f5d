#include "Runtime/IMGUI/DrawGUITexture.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kGUITextureShader = "Internal-GUITexture.shader";
constexpr int kHiddenDontSave = 13;
static_assert(sizeof(GUITextureVertex) == 24, "GUI vertices are 24 bytes");

// By instance ID: an unloaded shader is looked up again.
PPtr<Shader> s_Shader;
PPtr<Material> s_Material;

const Quillet::FastPropertyName& MainTex() {
    static const Quillet::FastPropertyName name("_MainTex");
    return name;
}

bool IsPowerOfTwo(int n) { return (n & (n - 1)) == 0; }

void DrawChunkWithMaterial(Material& material) {
    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    for (int pass = 0; pass < material.GetPassCount(); ++pass)
        if (const ChannelBindingSet* channels = material.SetPass(pass, 0)) vbo.DrawReturnedChunk(*channels);
}

}}  // namespace ::ORVEX_FILE_ID

Shader* GetGUITextureShader() {
    using namespace ORVEX_FILE_ID;
    Shader* shader = s_Shader;
    if (shader == nullptr) {
        shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(kClassShader, kGUITextureShader));
        s_Shader = shader;
    }
    return shader;
}

Material* GetGUITextureMaterial() {
    using namespace ORVEX_FILE_ID;
    Material* material = s_Material;
    Shader* shader = GetGUITextureShader();
    if (material == nullptr && shader != nullptr) {
        material = Material::CreateMaterial(*shader, kHiddenDontSave);
        s_Material = material;
    }
    return material;
}

bool GetPaddedImageFraction(Texture& texture, int width, int height, float& fractionX, float& fractionY) {
    using namespace ORVEX_FILE_ID;
    if (texture.GetDimension() != kTexDim2D || (IsPowerOfTwo(width) && IsPowerOfTwo(height)) ||
        texture.IsNonPowerOfTwoUsable())
        return false;
    const int skip = texture.HasMipMap() ? Texture::GetMasterTextureLimit() : 0;
    const int deviceWidth = texture.GetGLWidth() >> skip, deviceHeight = texture.GetGLHeight() >> skip;
    fractionX = deviceWidth < 1 ? 1.0f : float(texture.GetDataWidth() >> skip) / float(deviceWidth);
    fractionY = deviceHeight < 1 ? 1.0f : float(texture.GetDataHeight() >> skip) / float(deviceHeight);
    return true;
}

void SetGUITextureProperty(Quillet::PropertySheet& sheet, Texture& texture) {
    using namespace ORVEX_FILE_ID;
    const int32_t id = MainTex().index;
    sheet.SetTexture(id, &texture);
    const Quillet::PropertySheet::TextureEntry* entry = sheet.FindTextureEntry(id);
    if (entry == nullptr || entry->texEnv == nullptr || entry->scaleOffset == nullptr) return;
    float sx = texture.GetUVScaleX(), sy = texture.GetUVScaleY();
    float fx, fy;
    if (GetPaddedImageFraction(texture, texture.GetDataWidth(), texture.GetDataHeight(), fx, fy)) {
        sx *= fx;
        sy *= fy;
        entry->texEnv->SetRawTexture(texture.GetTextureID(), sx, sy);
    }
    entry->scaleOffset[0] = sx;
    entry->scaleOffset[1] = sy;
    entry->scaleOffset[2] = 0.0f;
    entry->scaleOffset[3] = 0.0f;
}

void FillNineSliceGrid(GUITextureVertex* vertices, uint16_t* indices, const float xs[4], const float us[4],
                       const float ys[4], const float vs[4], ColorRGBA32 color) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            vertices[4 * row + column] = {Vector3f(xs[column], ys[row], 0.0f), color, Vector2f(us[column], vs[row])};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const uint16_t i = uint16_t(4 * row + column);
            for (uint16_t index : {i, uint16_t(i + 4), uint16_t(i + 1), uint16_t(i + 1), uint16_t(i + 4), uint16_t(i + 5)})
                *indices++ = index;
        }
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& sourceRect, int leftBorder,
                    int rightBorder, int topBorder, int bottomBorder, ColorRGBA32 color, Material* material) {
    using namespace ORVEX_FILE_ID;
    Material* shared = GetGUITextureMaterial();
    if (texture == nullptr) {
        ErrorString("DrawGUITexture: texture is null");
        return;
    }
    if (material == nullptr) material = shared;
    if (material == nullptr || !IsGfxDevice()) return;
    const float w = float(texture->GetDataWidth()), h = float(texture->GetDataHeight());
    const float x0 = SnapGUIEdge(screenRect.x), x1 = SnapGUIEdge(screenRect.x + screenRect.width);
    const float y0 = SnapGUIEdge(screenRect.y), y1 = SnapGUIEdge(screenRect.y + screenRect.height);
    const Rectf& s = sourceRect;
    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    void* vertexChunk = nullptr;
    void* indexChunk = nullptr;
    const bool sliced = leftBorder != 0 || rightBorder != 0 || topBorder != 0 || bottomBorder != 0;
    const uint32_t vertexCount = sliced ? 16 : 4, indexCount = sliced ? 54 : 6;
    if (!vbo.BorrowChunk(kGUITextureChannels, vertexCount, indexCount, kChunkTriangles, &vertexChunk, &indexChunk)) return;
    auto* vertices = static_cast<GUITextureVertex*>(vertexChunk);
    auto* indices = static_cast<uint16_t*>(indexChunk);
    if (!sliced) {
        // The top edge y0 shows the top of the source rectangle.
        vertices[0] = {Vector3f(x0, y1, 0.0f), color, Vector2f(s.x, s.y)};
        vertices[1] = {Vector3f(x1, y1, 0.0f), color, Vector2f(s.x + s.width, s.y)};
        vertices[2] = {Vector3f(x0, y0, 0.0f), color, Vector2f(s.x, s.y + s.height)};
        vertices[3] = {Vector3f(x1, y0, 0.0f), color, Vector2f(s.x + s.width, s.y + s.height)};
        const uint16_t quad[6] = {0, 2, 1, 1, 2, 3};
        for (int i = 0; i < 6; ++i) indices[i] = quad[i];
    } else {
        // The border fractions are of the whole texture, not of the source rectangle.
        const float L = float(leftBorder), R = float(rightBorder), T = float(topBorder), B = float(bottomBorder);
        const float xs[4] = {x0, x0 + L, x1 - R, x1};
        const float us[4] = {s.x, s.x + L / w, s.x + s.width - R / w, s.x + s.width};
        const float ys[4] = {y1, y1 - B, y0 + T, y0};
        const float vs[4] = {s.y, s.y + B / h, s.y + s.height - T / h, s.y + s.height};
        FillNineSliceGrid(vertices, indices, xs, us, ys, vs, color);
    }
    vbo.ReturnChunk(vertexCount, indexCount);
    // Stays on the material: its "_MainTex" is the drawn texture afterwards.
    Quillet::PropertySheet& sheet = *material->GetProperties();
    material->SetTexture(MainTex().index, texture);
    SetGUITextureProperty(sheet, *texture);
    DrawChunkWithMaterial(*material);
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Material* material) {
    DrawGUITexture(screenRect, texture, Rectf(0, 0, 1, 1), 0, 0, 0, 0, color, material);
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, int leftBorder, int rightBorder, int topBorder,
                    int bottomBorder, ColorRGBA32 color, Material* material) {
    DrawGUITexture(screenRect, texture, Rectf(0, 0, 1, 1), leftBorder, rightBorder, topBorder, bottomBorder, color,
                   material);
}
