/*
 * Draws objects with a replacement shader in place of their materials' own, while the materials
 * still supply the properties. Both entry points gather one item per material slot through
 * AddItem, which drops slots without a matching sub-shader, and pass the items to DrawItems to be
 * sorted and drawn. They differ in the source of the sort distance: one computes it from the
 * nodes, the other takes it from an existing list. The view matrix is that of the render manager's
 * current camera.
 */
#include "Runtime/Camera/RenderLoops/ReplacementRendering.h"

#include <algorithm>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

struct ReplacementItem {
    float sortDistance;
    int subShaderIndex;
    Material* material;
    const VisibleNode* node;
    int materialIndex;
    int32_t sortingKey;
};

// The key packs two signed 16-bit values, the layer low and the order high: 0xFFFF0002 is layer 2,
// order -1.
int16_t SortingLayer(const ReplacementItem& item) { return int16_t(item.sortingKey & 0xFFFF); }
int16_t SortingOrder(const ReplacementItem& item) { return int16_t(uint32_t(item.sortingKey) >> 16); }

// Within a layer and order, items are grouped by sub-shader, then the larger distance, which is
// the nearer object, goes first. Full ties may come out in either order, as std::sort is not
// stable.
bool ItemLess(const ReplacementItem& a, const ReplacementItem& b) {
    if (SortingLayer(a) != SortingLayer(b)) return SortingLayer(a) < SortingLayer(b);
    if (SortingOrder(a) != SortingOrder(b)) return SortingOrder(a) < SortingOrder(b);
    if (a.subShaderIndex != b.subShaderIndex) return a.subShaderIndex < b.subShaderIndex;
    return a.sortDistance > b.sortDistance;
}

// Can still return null when there is no default material, which AddItem checks.
Material* ResolveMaterial(BaseRenderer& renderer, int slot) {
    Material* material = renderer.GetMaterial(slot).Get();
    return material != nullptr ? material : Material::GetDefault();
}

void AddItem(std::vector<ReplacementItem>& items, const VisibleNode& node, int slot, float sortDistance,
             Shader& replacement, int tagID, bool tagEmpty) {
    Material* material = ResolveMaterial(*node.renderer, slot);
    if (material == nullptr) return;
    const int subShader = ChooseReplacementSubShader(replacement, tagID, tagEmpty, material->GetShader());
    // Dropping -1 here is what lets DrawItems index the sub-shader without a check.
    if (subShader < 0) return;
    items.push_back({sortDistance, subShader, material, &node, slot, int32_t(node.renderer->GetSortingKey())});
}

void DrawItems(std::vector<ReplacementItem>& items, Shader& replacement) {
    std::sort(items.begin(), items.end(), ItemLess);
    Camera* camera = GetRenderManager().GetCurrentCamera();
    GfxDevice& device = GetGfxDevice();
    // Without a current camera the device keeps the view matrix it has.
    if (camera != nullptr) device.SetViewMatrix(camera->GetWorldToCameraMatrix().m_Data);
    const Quillet::RuntimeShader* runtime = replacement.GetRuntimeShader();
    if (runtime == nullptr) return;
    // Each renderer's block lies over its material for its own draws only, as in the render loops.
    CustomPropertiesOverlay overlay;
    for (const ReplacementItem& item : items) {
        // Set for each item so that the scale of an earlier draw does not carry over.
        device.SetInverseScale(1.0f);
        const int passCount = runtime->GetSubShader(item.subShaderIndex).GetPassCount();
        BaseRenderer& renderer = *item.node->renderer;
        renderer.ApplyCustomProperties(*item.material, replacement, item.subShaderIndex, overlay);
        for (int pass = 0; pass < passCount; ++pass) {
            const ChannelBindingSet* channels = item.material->SetPassWithShader(pass, &replacement, item.subShaderIndex);
            // Skips just this pass; the item's other passes are still tried.
            if (channels == nullptr) continue;
            device.SetWorldMatrixAndTransformType(item.node->worldMatrix.m_Data, item.node->transformType);
            renderer.Render(renderer.GetSubsetIndex(item.materialIndex), *channels);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

int ChooseReplacementSubShader(const Shader& replacement, int tagID, bool tagEmpty, const Shader* materialShader) {
    if (tagEmpty) return 0;
    const Quillet::RuntimeShader* runtime = materialShader != nullptr ? materialShader->GetRuntimeShader() : nullptr;
    const int value = runtime != nullptr ? runtime->GetTag(tagID, true) : -1;
    // A shader without the tag gives -1, which must not be looked up as if it were a tag value.
    return value == -1 ? -1 : replacement.GetSubShaderWithTagValue(tagID, value);
}

void RenderWithReplacementShader(const std::vector<VisibleNode>& nodes, Shader& replacement, int tagID, bool tagEmpty) {
    using namespace ORVEX_FILE_ID;
    Camera* camera = GetRenderManager().GetCurrentCamera();
    const Matrix4x4f view = camera != nullptr ? camera->GetWorldToCameraMatrix() : Matrix4x4f();
    std::vector<ReplacementItem> items;
    items.reserve(nodes.size());
    for (const VisibleNode& node : nodes) {
        const Vector3f& c = node.worldAABB.m_Center;
        // View-space z is used for perspective cameras too, and no sorting fudge is applied,
        // unlike in the render loop's own lists.
        const float z = view.Get(2, 0) * c.x + view.Get(2, 1) * c.y + view.Get(2, 2) * c.z + view.Get(2, 3);
        for (int slot = 0; slot < node.renderer->GetMaterialCount(); ++slot)
            AddItem(items, node, slot, z, replacement, tagID, tagEmpty);
    }
    DrawItems(items, replacement);
}

void RenderListWithReplacementShader(const RenderObjectList& objects, Shader& replacement, int tagID, bool tagEmpty) {
    using namespace ORVEX_FILE_ID;
    std::vector<ReplacementItem> items;
    items.reserve(objects.size());
    // The material is fetched again from the renderer by slot; the list's material pointer is not
    // used.
    for (const RenderObjectData& object : objects)
        AddItem(items, *object.visibleNode, object.materialIndex, object.sortDistance, replacement, tagID, tagEmpty);
    DrawItems(items, replacement);
}
