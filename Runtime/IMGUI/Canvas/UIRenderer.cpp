#include "Runtime/IMGUI/Canvas/UIRenderer.h"

#include <algorithm>
#include <utility>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/IMGUI/Canvas/Canvas.h"
#include "Runtime/Shaders/Material.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kCopyHideFlags = 13;
constexpr float kStencilOpMask = 3.0f;
constexpr float kStencilOpMaskEnd = 4.0f;

void HandleTransformChanged(void* receiver, int, MessageData& data) {
    static_cast<UI::UIRenderer*>(receiver)->OnTransformChanged(data.GetInt());
}

void DestroyMaterialCopy(int instanceID) {
    Object* object = PPtr<Object>(instanceID).Get();
    if (object != nullptr && object->IsDerivedFrom(kClassMaterial)) DestroyObjectHighLevel(object);
}

int MakeMaterialCopy(Material& material, float stencilOp, bool closesMask) {
    const int stencilOpID = Quillet::FastPropertyName("_StencilOp").index;
    const int colorMaskID = Quillet::FastPropertyName("_ColorMask").index;
    const int stencilID = Quillet::FastPropertyName("_Stencil").index;
    Material* copy = Material::CreateMaterialCopy(material, kCopyHideFlags);
    copy->SetFloat(stencilOpID, stencilOp);
    if (closesMask) {
        copy->SetFloat(colorMaskID, 0.0f);
        if (material.HasProperty(stencilID)) copy->SetFloat(stencilID, material.GetFloat(stencilID) + 1.0f);
    }
    return copy->GetInstanceID();
}

}}  // namespace ::ORVEX_FILE_ID

namespace UI {

Canvas* FindNearestCanvas(GameObject* gameObject) {
    return gameObject != nullptr ? static_cast<Canvas*>(GetComponentInParents(*gameObject, kClassCanvas)) : nullptr;
}

UIRenderer::UIRenderer(MemoryLabel label) : Component(label), m_Vertices(label) {}

UIRenderer::~UIRenderer() {
    DetachSlot(m_MainSlot);
    DetachSlot(m_MaskEndSlot);
    SetVertices(nullptr, 0);
    SetColor(ColorRGBA32(255, 255, 255, 255));
    SetMaterial(nullptr, nullptr);
}

void UIRenderer::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive() || m_MainSlot.InUse() || (awakeMode & kAwakeFromRead)) return;
    if (Canvas* canvas = FindNearestCanvas(gameObject)) canvas->GetRenderData().hierarchyChanged = true;
}

template <class Refresh>
void UIRenderer::ForEachRecord(Refresh refresh) {
    for (CanvasRecordSlot* slot : {&m_MainSlot, &m_MaskEndSlot}) {
        if (!slot->InUse()) continue;
        refresh(slot->data->records[size_t(slot->index)], *slot->data);
        slot->data->recordsChanged = true;
    }
}

void UIRenderer::SetVertices(const UIVertex* vertices, uint32_t count) {
    if (count != m_Vertices.size()) {
        // Filled before the old array goes: the vertices may be the renderer's own.
        dynamic_array<UIVertex> replaced(GetMemoryLabel());
        replaced.assign(vertices, vertices + count);
        m_Vertices = std::move(replaced);
    } else if (count != 0) {
        std::copy(vertices, vertices + count, m_Vertices.begin());
    }
    ForEachRecord([&](CanvasRenderRecord& record, CanvasRenderData&) {
        record.vertices = m_Vertices.data();
        record.vertexCount = count;
        ComputeRecordBounds(record);
        ComputeRecordRect(record);
    });
}

void UIRenderer::SetColor(const ColorRGBA32& color) {
    if (color == m_Color) return;
    m_Color = color;
    ForEachRecord([&](CanvasRenderRecord& record, CanvasRenderData&) { record.color = color; });
}

bool UIRenderer::SetMaterial(Material* material, Texture* texture) {
    using namespace ORVEX_FILE_ID;
    bool changed = false;
    const int materialID = material != nullptr ? material->GetInstanceID() : 0;
    if (materialID != m_Material) {
        m_Material = materialID;
        DestroyMaterialCopy(m_MaskMaterial);
        DestroyMaterialCopy(m_MaskEndMaterial);
        m_MaskMaterial = m_MaskEndMaterial = 0;
        if (material != nullptr) {
            m_MaskMaterial = MakeMaterialCopy(*material, kStencilOpMask, false);
            m_MaskEndMaterial = MakeMaterialCopy(*material, kStencilOpMaskEnd, true);
        }
        changed = true;
    }
    const int textureID = texture != nullptr ? texture->GetInstanceID() : 0;
    if (textureID != m_Texture) {
        m_Texture = textureID;
        changed = true;
    }
    if (!changed) return false;
    ForEachRecord([&](CanvasRenderRecord& record, CanvasRenderData&) {
        record.material = RecordMaterial(record.stencilMode);
        record.texture = m_Texture;
    });
    return true;
}

void UIRenderer::SetIsMask(bool isMask) {
    if (isMask == m_IsMask) return;
    m_IsMask = isMask;
    if (Canvas* canvas = FindNearestCanvas(GetGameObjectPtr())) canvas->GetRenderData().hierarchyChanged = true;
}

int UIRenderer::RecordMaterial(int stencilMode) const {
    if (stencilMode == kStencilMaskEnd) return m_MaskEndMaterial;
    return stencilMode == kStencilMask ? m_MaskMaterial : m_Material;
}

void UIRenderer::RefreshMatrix(CanvasRenderRecord& record, CanvasRenderData& data) {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().GetTransformPtr() : nullptr;
    record.matrix = transform != nullptr ? data.worldToLocal * transform->GetLocalToWorldMatrix() : data.worldToLocal;
}

Canvas* UIRenderer::AddToCanvas(Canvas& canvas, int mode) {
    Canvas* nearest = FindNearestCanvas(GetGameObjectPtr());
    if (nearest != &canvas) return nearest;
    CanvasRecordSlot& slot = mode == kStencilMaskEnd ? m_MaskEndSlot : m_MainSlot;
    CanvasRenderData& data = canvas.GetRenderData();
    // A canvas the renderer left keeps no pointer to the slot.
    if (slot.InUse() && slot.data != &data) DetachSlot(slot);
    slot.data = &data;
    slot.index = int32_t(data.records.size());
    data.records.push_back(CanvasRenderRecord());
    data.slots.push_back(&slot);
    data.SetBothFlags();
    RefreshRecord(m_MainSlot, false);
    RefreshRecord(m_MaskEndSlot, true);
    return &canvas;
}

void UIRenderer::RefreshRecord(const CanvasRecordSlot& slot, bool maskEnd) {
    if (!slot.InUse()) return;
    CanvasRenderRecord& record = slot.data->records[size_t(slot.index)];
    record.stencilMode = maskEnd ? kStencilMaskEnd : (m_IsMask ? kStencilMask : kStencilPlain);
    record.material = RecordMaterial(record.stencilMode);
    record.texture = m_Texture;
    record.color = m_Color;
    record.vertices = m_Vertices.data();
    record.vertexCount = uint32_t(m_Vertices.size());
    RefreshMatrix(record, *slot.data);
    ComputeRecordBounds(record);
    ComputeRecordRect(record);
    slot.data->recordsChanged = true;
}

void UIRenderer::DetachSlot(CanvasRecordSlot& slot) {
    if (!slot.InUse()) return;
    CanvasRenderData& data = *slot.data;
    std::replace(data.slots.begin(), data.slots.end(), &slot, static_cast<CanvasRecordSlot*>(nullptr));
    slot.data = nullptr;
    slot.index = -1;
    data.SetBothFlags();
}

void UIRenderer::OnTransformChanged(int mask) {
    if (mask & kChangeHierarchy) {
        Canvas* canvas = FindNearestCanvas(GetGameObjectPtr());
        if (canvas != nullptr) canvas->GetRenderData().hierarchyChanged = true;
        if (m_MainSlot.InUse() && (canvas == nullptr || m_MainSlot.data != &canvas->GetRenderData()))
            m_MainSlot.data->hierarchyChanged = true;
    }
    ForEachRecord([&](CanvasRenderRecord& record, CanvasRenderData& data) {
        RefreshMatrix(record, data);
        ComputeRecordRect(record);
    });
}

void UIRenderer::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassUIRenderer, kClassComponent, "UIRenderer", sizeof(UIRenderer),
                          &ProduceObject<UIRenderer>, false);
}

void UIRenderer::InitializeClass() {
    RegisterMessageHandler(kClassUIRenderer, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
}

template <class TransferFunction>
void UIRenderer::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(UIRenderer)

}  // namespace UI

ORVEX_REGISTER_CLASS_CALLBACKS(UIRenderer, kClassUIRenderer, &UI::UIRenderer::RegisterClass,
                               &UI::UIRenderer::InitializeClass, nullptr, nullptr)
