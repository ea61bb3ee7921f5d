#include "Runtime/Shaders/BaseRenderer.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Hash.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

const AABB& BaseRenderer::GetWorldAABB() {
    if (IsDirty()) RefreshTransformInfo();
    return m_WorldAABB;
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
