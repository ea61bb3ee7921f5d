#include "Runtime/Shaders/BaseRenderer.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Hash.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

void BaseRenderer::RefillDrawRecord() {
    const uint32_t version = GetDrawRecordVersion();
    m_DrawRecord = DrawRecord();
    FillDrawRecord(m_DrawRecord);
    m_DrawRecord.version = version;
}

void BaseRenderer::RefreshTransformInfo() {
    UpdateTransformInfo();
    m_TransformDirty = false;
    m_BoundsDirty = false;
}

void BaseRenderer::SetLightmapIndexChecked(int index) {
    if (index > 255) {
        ErrorString("Lightmap index must be less than 256");
        index = kNoLightmapIndex;
    }
    m_LightmapIndex = index < 0 ? kNoLightmapIndex : static_cast<uint8_t>(index);
}

void BaseRenderer::ComputeCustomPropertiesHash() {
    if (m_CustomProperties == nullptr) {
        m_CustomPropertiesHash = 0;
        return;
    }
    const dynamic_array<float>& values = m_CustomProperties->GetValues();
    m_CustomPropertiesHash = MurmurHash2(values.data(), values.size() * sizeof(float), 0x9747B28Cu);
}

void BaseRenderer::ApplyCustomProperties(Material& material, Shader& shader, int subShaderIndex,
                                         CustomPropertiesOverlay& overlay) const {
    overlay.Restore();
    const Quillet::RuntimeShader* runtime = shader.GetRuntimeShader();
    if (m_CustomProperties == nullptr || runtime == nullptr || subShaderIndex < 0 ||
        subShaderIndex >= runtime->GetSubShaderCount())
        return;
    // Kept in declaration order by the shader builder, so searched through rather than bisected.
    const Quillet::PropertyIdList& declared = runtime->GetSubShader(subShaderIndex).GetPropertyList();
    if (declared.empty()) return;
    const Quillet::PropertySheet* sheet = material.GetProperties();
    if (sheet == nullptr) return;
    const float* values = m_CustomProperties->GetValues().data();
    for (const MaterialPropertyBlock::Property& property : m_CustomProperties->GetProperties()) {
        const int count = property.rows * property.columns;
        if (property.textureDimension != 0 || property.arraySize > 1 || (count != 1 && count != 4 && count != 16) ||
            std::find(declared.begin(), declared.end(), property.name) == declared.end())
            continue;
        const float* value = values + property.offset;
        if (count == 4 && sheet->IsColorProperty(property.name) && IsLinearColorSpace()) {
            // As the material's colour setter converts.
            const ColorRGBAf linear = GammaToLinearSpace(ColorRGBAf(value[0], value[1], value[2], value[3]));
            const float converted[4] = {linear.r, linear.g, linear.b, linear.a};
            overlay.Write(material, property.name, 4, converted);
        } else {
            overlay.Write(material, property.name, count, value);
        }
    }
}
