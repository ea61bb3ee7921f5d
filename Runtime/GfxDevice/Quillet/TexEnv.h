// The texture environment of one texture property: what is bound, its placement, texture matrix,
// texgen mode and the default texture used when nothing is bound.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/GfxDevice/TexEnvData.h"

class Texture;

namespace Quillet {

class PropertySheet;

// Texture dimensions; the names are the ones messages use.
enum TextureDimension {
    kTexDimNone = 0,
    kTexDim1D = 1,
    kTexDim2D = 2,
    kTexDim3D = 3,
    kTexDimCube = 4,
    kTexDimAny = 5,
    kTexDimCount = 6,
};

const char* GetTextureDimensionName(int dimension);

// The engine's default texture per dimension lives with the textures, which install the function;
// without it unbound environments resolve to no texture.
using DefaultTextureForDimensionFunction = int32_t (*)(int dimension);
void SetDefaultTextureForDimensionFunction(DefaultTextureForDimensionFunction function);

class TexEnv {
public:
    // Creation defaults: declared and bound dimension "any", nothing bound, identity placement.
    TexEnv();
    explicit TexEnv(int dimension);
    // Copies every field except the owner sheet and the "_ST" link, and joins the same texture's users.
    TexEnv(const TexEnv& other);
    TexEnv& operator=(const TexEnv&) = delete;
    ~TexEnv();

    // Binds a device texture id; 0 resolves the default texture's effective id. With a texture
    // object the environment takes its UV scale and mip bias and becomes one of its users.
    void SetTexture(int32_t textureId, int dimension, float* scaleOffset, Texture* texture = nullptr);
    // A built-in environment: binds the texture (or nothing) and gives out its texel-size vector,
    // also into the device's built-in vector `builtinVector` unless that is -1.
    void AssignBuiltinTexture(Texture* texture, float* outTexelSize, int builtinVector);
    void SetScale(float x, float y);
    void SetOffset(float x, float y);
    void SetScaleOffsetComponent(int index, float value);
    void SetMatrix(const float m[16]);
    void SetTexGen(int mode) { m_TexGen = mode; }
    void SetRawTexture(int32_t textureId, float uvScaleX, float uvScaleY);
    // Notifications from the bound texture; each marks the owner sheet's material changed.
    void SetMipBias(float bias);
    void SetUVScale(float x, float y);
    void TextureIDChanged(int32_t textureId);
    // The texture records (itself, index) here when it adds or moves this user; (null, -1) detaches.
    void SetTextureUser(Texture* texture, int index) { m_Texture = texture; m_RegistrationIndex = index; }
    Texture* GetTexture() const { return m_Texture; }
    int GetRegistrationIndex() const { return m_RegistrationIndex; }

    // Fills the binding record; an unbound environment resolves the default texture here.
    void PrepareData(int32_t propertyId, int32_t stageMatrixProperty, const PropertySheet* sheet, TexEnvData& out);

    // Writes the "_ST" value into the linked companion, when there is one.
    void UpdateScaleOffset() const;

    int GetBoundDimension() const { return m_BoundDimension; }
    int GetDeclaredDimension() const { return m_DeclaredDimension; }
    void SetDeclaredDimension(int dimension) { m_DeclaredDimension = dimension; }
    int32_t GetTextureId() const { return m_TextureId; }
    int32_t GetEffectiveTextureId() const { return m_EffectiveTextureId; }
    PropertySheet* GetOwnerSheet() const { return m_OwnerSheet; }
    void SetOwnerSheet(PropertySheet* sheet) { m_OwnerSheet = sheet; }
    float* GetScaleOffsetPointer() const { return m_ScaleOffset; }
    const float* GetUVScale() const { return m_UVScale; }
    float GetMipBias() const { return m_MipBias; }
    const Matrix4x4f& GetMatrix() const { return m_Matrix; }
    int32_t GetMatrixProperty() const { return m_MatrixProperty; }
    void SetMatrixProperty(int32_t id) { m_MatrixProperty = id; m_IdentityMatrix = id == -1 ? m_IdentityMatrix : 0; }
    const float* GetPlacement() const { return m_Placement; }
    bool IsIdentityMatrix() const { return m_IdentityMatrix != 0; }
    int GetTexGen() const { return m_TexGen; }
    int32_t GetDefaultTextureName() const { return m_DefaultTextureName; }
    void SetDefaultTextureName(int32_t id) { m_DefaultTextureName = id; }

private:
    void ApplyPlacementToMatrix();
    void MarkOwnerChanged() const;
    void Unregister();

    int m_BoundDimension;
    int m_DeclaredDimension;
    int32_t m_TextureId = 0;
    int32_t m_EffectiveTextureId = 0;
    Texture* m_Texture = nullptr;
    int m_RegistrationIndex = -1;
    PropertySheet* m_OwnerSheet = nullptr;
    float* m_ScaleOffset = nullptr;
    float m_UVScale[2] = {1.0f, 1.0f};
    float m_MipBias = 0.0f;
    Matrix4x4f m_Matrix;
    int32_t m_MatrixProperty = -1;
    float m_Placement[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    uint8_t m_IdentityMatrix = 1;
    int m_TexGen = 0;
    int32_t m_DefaultTextureName = -1;
};

}  // namespace Quillet
