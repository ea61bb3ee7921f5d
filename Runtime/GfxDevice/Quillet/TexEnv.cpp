#include "Runtime/GfxDevice/Quillet/TexEnv.h"

#include <cmath>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kDimensionNames[Quillet::kTexDimCount] = {"none", "1D", "2D", "3D", "cubemap", "any"};

Quillet::DefaultTextureForDimensionFunction s_DefaultTextureForDimension = nullptr;

bool Near(float value, float target) { return std::fabs(value - target) <= 1e-6f; }

int32_t DefaultEffectiveId(int32_t defaultName) {
    if (defaultName == -1) return 0;
    if (Quillet::IsBuiltinPropertyId(defaultName)) {
        const Quillet::TexEnv* builtin = Quillet::GetBuiltinTexEnv((int)((uint32_t)defaultName & Quillet::kPropertyIndexMask));
        return builtin ? builtin->GetEffectiveTextureId() : 0;
    }
    const Quillet::TexEnv* global = Quillet::g_GlobalProperties ? Quillet::g_GlobalProperties->GetTexEnv(defaultName) : nullptr;
    return global ? global->GetEffectiveTextureId() : 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

const char* GetTextureDimensionName(int dimension) {
    using namespace ORVEX_FILE_ID;
    return dimension >= 0 && dimension < kTexDimCount ? kDimensionNames[dimension] : "unknown";
}

void SetDefaultTextureForDimensionFunction(DefaultTextureForDimensionFunction function) {
    ORVEX_FILE_ID::s_DefaultTextureForDimension = function;
}

TexEnv::TexEnv() : TexEnv(kTexDimAny) {}

TexEnv::TexEnv(int dimension) : m_BoundDimension(dimension), m_DeclaredDimension(dimension) {}

TexEnv::TexEnv(const TexEnv& other)
    : m_BoundDimension(other.m_BoundDimension),
      m_DeclaredDimension(other.m_DeclaredDimension),
      m_TextureId(other.m_TextureId),
      m_EffectiveTextureId(other.m_EffectiveTextureId),
      m_MipBias(other.m_MipBias),
      m_Matrix(other.m_Matrix),
      m_MatrixProperty(other.m_MatrixProperty),
      m_IdentityMatrix(other.m_IdentityMatrix),
      m_TexGen(other.m_TexGen),
      m_DefaultTextureName(other.m_DefaultTextureName) {
    std::memcpy(m_UVScale, other.m_UVScale, sizeof(m_UVScale));
    std::memcpy(m_Placement, other.m_Placement, sizeof(m_Placement));
    if (other.m_Texture != nullptr) other.m_Texture->AddUser(this);
}

TexEnv::~TexEnv() { Unregister(); }

void TexEnv::Unregister() {
    if (m_Texture != nullptr) m_Texture->RemoveUser(this, m_RegistrationIndex);
}

void TexEnv::MarkOwnerChanged() const {
    if (m_OwnerSheet != nullptr) m_OwnerSheet->MarkOwnerChanged();
}

void TexEnv::SetTexture(int32_t textureId, int dimension, float* scaleOffset, Texture* texture) {
    using namespace ORVEX_FILE_ID;
    m_ScaleOffset = scaleOffset;
    m_TextureId = textureId;
    m_EffectiveTextureId = textureId != 0 ? textureId : DefaultEffectiveId(m_DefaultTextureName);
    m_BoundDimension = dimension;
    if (texture == nullptr) {
        // A slot left registered with its old texture would take that texture's later IDs.
        Unregister();
        m_UVScale[0] = 1.0f;
        m_UVScale[1] = 1.0f;
        m_MipBias = 0.0f;
        return;
    }
    m_UVScale[0] = texture->GetUVScaleX();
    m_UVScale[1] = texture->GetUVScaleY();
    m_MipBias = texture->GetMipMapBias();
    if (m_Texture != texture) {
        Unregister();
        texture->AddUser(this);
    }
    if (m_DeclaredDimension != kTexDimAny && m_DeclaredDimension != texture->GetDimension())
        ErrorString(FormatString("Error assigning %s texture to %s texture property: Dimensions must match",
                                 GetTextureDimensionName(texture->GetDimension()),
                                 GetTextureDimensionName(m_DeclaredDimension)));
}

void TexEnv::AssignBuiltinTexture(Texture* texture, float* outTexelSize, int builtinVector) {
    if (texture == nullptr) {
        SetTexture(0, kTexDimNone, nullptr);
        return;
    }
    SetTexture(texture->GetTextureID(), texture->GetDimension(), nullptr, texture);
    const Vector4f texelSize(texture->GetTexelSizeX(), texture->GetTexelSizeY(), (float)texture->GetGLWidth(),
                             (float)texture->GetGLHeight());
    if (outTexelSize != nullptr) std::memcpy(outTexelSize, &texelSize.x, sizeof(float) * 4);
    if (builtinVector >= 0 && builtinVector < kShaderVecCount && IsGfxDevice())
        GetGfxDevice().GetBuiltinParamValues().GetWritableVectorParam(builtinVector) = texelSize;
}

void TexEnv::TextureIDChanged(int32_t textureId) {
    m_TextureId = textureId;
    m_EffectiveTextureId = textureId != 0 ? textureId : ORVEX_FILE_ID::DefaultEffectiveId(m_DefaultTextureName);
    MarkOwnerChanged();
}

void TexEnv::SetScale(float x, float y) {
    using namespace ORVEX_FILE_ID;
    if (Near(x, 1.0f) && Near(y, 1.0f)) {
        m_Placement[0] = m_Placement[1] = 1.0f;
    } else {
        m_Placement[0] = x;
        m_Placement[1] = y;
        m_IdentityMatrix = 0;
    }
    m_Matrix[0] = m_Placement[0];
    m_Matrix[5] = m_Placement[1];
}

void TexEnv::SetOffset(float x, float y) {
    using namespace ORVEX_FILE_ID;
    if (Near(x, 0.0f) && Near(y, 0.0f)) {
        m_Placement[2] = m_Placement[3] = 0.0f;
    } else {
        m_Placement[2] = x;
        m_Placement[3] = y;
        m_IdentityMatrix = 0;
    }
    m_Matrix[12] = m_Placement[2];
    m_Matrix[13] = m_Placement[3];
}

void TexEnv::SetScaleOffsetComponent(int index, float value) {
    if (index < 0 || index > 3) return;
    m_Placement[index] = value;
    m_IdentityMatrix = 0;
    ApplyPlacementToMatrix();
}

void TexEnv::ApplyPlacementToMatrix() {
    m_Matrix[0] = m_Placement[0];
    m_Matrix[5] = m_Placement[1];
    m_Matrix[12] = m_Placement[2];
    m_Matrix[13] = m_Placement[3];
}

void TexEnv::SetMatrix(const float m[16]) {
    m_MatrixProperty = -1;
    m_Matrix = Matrix4x4f(m);
    m_IdentityMatrix = 0;
}

void TexEnv::SetRawTexture(int32_t textureId, float uvScaleX, float uvScaleY) {
    Unregister();
    m_EffectiveTextureId = textureId;
    m_MipBias = 0.0f;
    m_UVScale[0] = uvScaleX;
    m_UVScale[1] = uvScaleY;
    m_ScaleOffset = nullptr;
}

void TexEnv::SetMipBias(float bias) {
    m_MipBias = bias;
    MarkOwnerChanged();
}

void TexEnv::SetUVScale(float x, float y) {
    m_UVScale[0] = x;
    m_UVScale[1] = y;
    UpdateScaleOffset();
    MarkOwnerChanged();
}

void TexEnv::PrepareData(int32_t propertyId, int32_t stageMatrixProperty, const PropertySheet* sheet,
                         TexEnvData& out) {
    using namespace ORVEX_FILE_ID;
    std::memset(&out, 0, sizeof(out));
    if (m_EffectiveTextureId == 0) {
        m_EffectiveTextureId = s_DefaultTextureForDimension ? s_DefaultTextureForDimension(m_DeclaredDimension) : 0;
        if (m_BoundDimension == kTexDimNone || m_BoundDimension == kTexDimAny) m_BoundDimension = kTexDim2D;
    }
    out.textureId = m_EffectiveTextureId;
    out.propertyId = propertyId;
    out.mipBias = m_MipBias;
    out.flags = (uint16_t)(((uint32_t)m_BoundDimension & kTexEnvDataDimensionMask) |
                           (((uint32_t)m_TexGen << kTexEnvDataTexGenShift) & kTexEnvDataTexGenMask));
    bool identity = m_IdentityMatrix != 0;
    const int32_t matrixProperty = stageMatrixProperty != -1 ? stageMatrixProperty : m_MatrixProperty;
    if (matrixProperty != -1) {
        int count = 0, source = 0;
        const float* values = LookupFloatArray(sheet, matrixProperty, 16, count, source);
        Matrix4x4f fromProperty;  // identity where the property has fewer than 16 values
        for (int i = 0; i < count; ++i) fromProperty[i] = values[i];
        std::memcpy(out.matrix, &fromProperty[0], sizeof(out.matrix));
        identity = false;
    } else {
        std::memcpy(out.matrix, &m_Matrix[0], sizeof(out.matrix));
    }
    if (m_UVScale[0] != 1.0f || m_UVScale[1] != 1.0f) {
        for (int column = 0; column < 4; ++column) {
            out.matrix[column * 4] *= m_UVScale[0];
            out.matrix[column * 4 + 1] *= m_UVScale[1];
        }
        identity = false;
    }
    if (identity) out.flags |= kTexEnvDataIdentityMatrix;
}

void TexEnv::UpdateScaleOffset() const {
    if (m_ScaleOffset == nullptr) return;
    m_ScaleOffset[0] = m_Placement[0] * m_UVScale[0];
    m_ScaleOffset[1] = m_Placement[1] * m_UVScale[1];
    m_ScaleOffset[2] = m_Placement[2];
    m_ScaleOffset[3] = m_Placement[3];
}

}  // namespace Quillet
