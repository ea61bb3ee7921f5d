/*
 * Draws trees of UI canvases, either as an overlay on the screen or as renderers submitted to the
 * cameras. A canvas in the manager stands in a shared root list ordered by sort key, or in its
 * parent's child list when it is nested. Player loop hooks start the drawing, which goes through
 * Prepare: a changed hierarchy rebuilds the records, changed records rebuild the batches, and the
 * batches are then walked in order with child canvases drawn in between. Changes to the hierarchy
 * only set flags, so the rebuilding waits until the canvas is next drawn with an alpha above zero.
 */
#include "Runtime/IMGUI/Canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/Canvas/RectTransform.h"
#include "Runtime/IMGUI/Canvas/UIRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Depth test modes for the GUI shaders, kept as floats because they are published through
// SetFloat.
constexpr float kZTestLessEqual = 4.0f;
constexpr float kZTestAlways = 8.0f;
// Depth changes up to this size leave the sort key, and so the root order, as it is.
constexpr float kSortKeyEpsilon = 0.0001f;
// The scale factor divides the screen size in UpdateCanvasRect, so it must stay above zero.
constexpr float kMinScaleFactor = 0.001f;
constexpr float kOverlayDepth = 1000.0f;

// Root canvases by descending sort key. The list exists from InitializeClass to CleanupClass; the
// helpers below do nothing while it is null.
std::vector<UI::Canvas*>* s_RootCanvases = nullptr;

// The cast relies on this handler being registered for the canvas class alone; the message's
// integer is the mask of what changed.
void HandleTransformChanged(void* receiver, int, MessageData& data) {
    static_cast<UI::Canvas*>(receiver)->OnTransformChanged(data.GetInt());
}

// Inserts before the first smaller key, which needs a list already in descending order. Equal keys
// keep arrival order: 3 added to 5, 3, 1 goes between the 3 and the 1.
void InsertRootByKey(UI::Canvas& canvas) {
    if (s_RootCanvases == nullptr) return;
    std::vector<UI::Canvas*>& list = *s_RootCanvases;
    auto at = std::find_if(list.begin(), list.end(),
                           [&](UI::Canvas* other) { return other->GetSortKey() < canvas.GetSortKey(); });
    list.insert(at, &canvas);
}

void Remove(std::vector<UI::Canvas*>& list, UI::Canvas& canvas) {
    list.erase(std::remove(list.begin(), list.end(), &canvas), list.end());
}

void RemoveRoot(UI::Canvas& canvas) {
    if (s_RootCanvases != nullptr) Remove(*s_RootCanvases, canvas);
}

// Descending keys put the canvas with the smallest z last, so among overlays it is drawn on top.
// The stable sort keeps canvases of equal depth from changing places between calls.
void SortRootCanvases() {
    if (s_RootCanvases == nullptr) return;
    std::stable_sort(s_RootCanvases->begin(), s_RootCanvases->end(),
                     [](UI::Canvas* a, UI::Canvas* b) { return a->GetSortKey() > b->GetSortKey(); });
}

void SetGUIZTestMode(float mode) {
    if (Quillet::g_GlobalProperties != nullptr)
        Quillet::g_GlobalProperties->SetFloat(Quillet::FastPropertyName("orvex_GUIZTestMode").index, mode);
}

// Strict: a transform is not its own ancestor. A null on either side gives false.
bool IsAncestor(Transform* ancestor, Transform* transform) {
    for (Transform* walk = transform != nullptr ? transform->GetParent() : nullptr; walk != nullptr;
         walk = walk->GetParent())
        if (walk == ancestor) return true;
    return false;
}

Transform* TransformOf(Component& component) {
    GameObject* gameObject = component.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
}

// The ID may name an object of another class, so the class is checked before the static cast; a
// missing object or a wrong class gives null.
Material* ResolveMaterial(int instanceID) {
    Object* object = PPtr<Object>(instanceID).Get();
    return object != nullptr && object->IsDerivedFrom(kClassMaterial) ? static_cast<Material*>(object) : nullptr;
}

// Walks a canvas's batches with a cursor on its child canvases: a nested batch stands for the next
// child while children remain; every other batch is drawn in place.
template <class DrawChild, class DrawBatch>
void WalkBatches(const UI::CanvasBatchOutput& batches, const std::vector<UI::Canvas*>& children, DrawChild drawChild,
                 DrawBatch drawBatch) {
    size_t cursor = 0;
    // The index also counts nested batches, so it stays the batch's number in the output. With one
    // child, the batches plain, nested, plain lead to drawBatch(0), drawChild, drawBatch(2).
    for (size_t i = 0; i < batches.GetBatchCount(); ++i) {
        if (batches.nestedCanvas[i] != 0 && cursor < children.size())
            drawChild(*children[cursor++]);
        else
            drawBatch(i);
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace UI {

Canvas::Canvas(MemoryLabel label) : Behaviour(label) {}

Canvas::~Canvas() {
    // A canvas destroyed while in its manager leaves no dangling list entry, and its child
    // canvases become roots until their hierarchy changes again.
    if (m_AddedToManager) RemoveFromManager();
    for (Canvas* child : m_ChildCanvases) {
        child->m_ParentCanvas = nullptr;
        ORVEX_FILE_ID::InsertRootByKey(*child);
        child->m_RenderData.SetBothFlags();
    }
}

Transform* Canvas::GetTransform() { return ORVEX_FILE_ID::TransformOf(*this); }

// Loading can replace the transferred fields, so whatever was built from the earlier values is
// marked for rebuilding.
void Canvas::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    m_RenderData.SetBothFlags();
    ORVEX_FILE_ID::SortRootCanvases();
}

void Canvas::CheckConsistency() {
    Behaviour::CheckConsistency();
    // The comparison order also settles a NaN: it is not below zero, and std::min then returns its
    // first argument, so alpha becomes 1. The scale factor's std::max turns a NaN into the minimum
    // in the same way.
    m_Alpha = m_Alpha < 0.0f ? 0.0f : std::min(1.0f, m_Alpha);
    m_ScaleFactor = std::max(ORVEX_FILE_ID::kMinScaleFactor, m_ScaleFactor);
    if (Transform* transform = GetTransform()) {
        MessageData data;
        transform->BroadcastMessageToHierarchy(kMsgOnRectTransformDimensionsChange, data);
    }
}

// Sets no flag: Prepare compares the effective alpha with the one the batches were built for, and
// so also notices a change on a parent.
void Canvas::SetAlpha(float alpha) { m_Alpha = alpha < 0.0f ? 0.0f : std::min(1.0f, alpha); }

// Only stores the value; the rectangle follows at the next UpdateCanvasRect.
void Canvas::SetScaleFactor(float scale) { m_ScaleFactor = std::max(ORVEX_FILE_ID::kMinScaleFactor, scale); }

// The canvas enters the root list before UpdateParent, which acts on the lists only when the
// parent differs from the current one. A canvas with no parent above it would otherwise be in no
// list, while a nested one is moved from the root list to its parent's.
void Canvas::AddToManager() {
    ORVEX_FILE_ID::InsertRootByKey(*this);
    UpdateParent();
    // A script told of the new rectangle may destroy this canvas.
    const ObjectDestroyWatch self(*this);
    UpdateCanvasRect();
    if (self.Gone()) return;
    // Read after the rectangle update, which may have changed the position and scale.
    if (Transform* transform = GetTransform()) m_RenderData.worldToLocal = transform->GetWorldToLocalMatrix();
    m_RenderData.SetBothFlags();
    if (m_ParentCanvas != nullptr) m_ParentCanvas->m_RenderData.SetBothFlags();
}

// Takes the canvas out of the one list that holds it, which m_ParentCanvas decides, so that
// pointer is cleared only afterwards. The parent is flagged because its records may still hold a
// nested entry for this canvas.
void Canvas::RemoveFromManager() {
    if (m_ParentCanvas != nullptr) {
        ORVEX_FILE_ID::Remove(m_ParentCanvas->m_ChildCanvases, *this);
        m_ParentCanvas->m_RenderData.SetBothFlags();
    } else {
        ORVEX_FILE_ID::RemoveRoot(*this);
    }
    m_ParentCanvas = nullptr;
    ClearBatches(m_Batches);
    m_RenderData.ClearRecords();
    m_RenderData.slots = dynamic_array<CanvasRecordSlot*>(kMemRenderer);
    m_RenderData.records = dynamic_array<CanvasRenderRecord>(kMemRenderer);
}

void Canvas::OnTransformChanged(int mask) {
    // Only a hierarchy change can give the canvas another parent. Outside the manager it is in no
    // list, so the link waits for AddToManager.
    if ((mask & kChangeHierarchy) && m_AddedToManager) UpdateParent();
    if (Transform* transform = GetTransform()) m_RenderData.worldToLocal = transform->GetWorldToLocalMatrix();
}

// Keeps the canvas in exactly one list: its parent's children, or the roots when no canvas lies
// above it. For a root it also takes the sort key from the world z.
void Canvas::UpdateParent() {
    using namespace ORVEX_FILE_ID;
    Transform* transform = GetTransform();
    Transform* parentTransform = transform != nullptr ? transform->GetParent() : nullptr;
    // The search starts at the parent's game object, so a canvas does not find itself.
    Canvas* parent = parentTransform != nullptr ? FindNearestCanvas(parentTransform->GetGameObjectPtr()) : nullptr;
    if (parent != m_ParentCanvas) {
        if (m_ParentCanvas != nullptr)
            Remove(m_ParentCanvas->m_ChildCanvases, *this);
        else
            RemoveRoot(*this);
        m_ParentCanvas = parent;
        if (parent != nullptr)
            parent->m_ChildCanvases.push_back(this);
        else
            InsertRootByKey(*this);
    }
    // A nested canvas returns before the z step because its sort key holds its place among its
    // siblings, as numbered by the parent's RebuildRecords.
    if (m_ParentCanvas != nullptr) {
        m_ParentCanvas->m_RenderData.SetBothFlags();
        return;
    }
    const float z = transform != nullptr ? transform->GetPosition().z : 0.0f;
    // With a key of 5, a z of 5.00005 changes nothing, while 5.001 becomes the new key.
    if (std::fabs(m_SortKey - z) > kSortKeyEpsilon) {
        m_SortKey = z;
        if (m_RenderMode == kRenderModeOverlay) SortRootCanvases();
    }
}

void Canvas::UpdateCanvasRect() {
    RectTransform* rect = RectTransformOf(GetGameObjectPtr());
    ScreenManager* screen = TryGetScreenManager();
    // Only a root overlay canvas follows the screen. On a 1920 by 1080 screen with a scale factor
    // of 2 it becomes 960 by 540 units, centred at (960, 540), and its local scale of 2 brings it
    // back to the full screen.
    if (m_ParentCanvas == nullptr && m_RenderMode == kRenderModeOverlay && rect != nullptr && screen != nullptr) {
        const float w = float(screen->GetWidth()), h = float(screen->GetHeight()), s = m_ScaleFactor;
        // Each change tells the scripts below of the new rectangle, and one may destroy this canvas
        // or its rect transform.
        const ObjectDestroyWatch self(*this), rectWatch(*rect);
        const auto there = [&] { return !self.Gone() && !rectWatch.Gone(); };
        rect->SetAnchorMin(Vector2f(0.0f, 0.0f));
        if (there()) rect->SetAnchorMax(Vector2f(0.0f, 0.0f));
        if (there()) rect->SetPivot(Vector2f(0.5f, 0.5f));
        if (there()) rect->SetSizeDelta(Vector2f(w / s, h / s));
        if (there()) rect->SetPosition(Vector2f(w * 0.5f, h * 0.5f));
        if (self.Gone()) return;
        // The transform is fetched anew, since the scripts told above may have destroyed the rect
        // transform while the canvas lived on.
        if (Transform* transform = GetTransform()) transform->SetLocalScale(Vector3f(s, s, s));
        if (self.Gone()) return;
    }
    for (Canvas* child : m_ChildCanvases) child->UpdateCanvasRect();
}

// Alphas multiply up the chain: 0.5 inside a parent of 0.5 gives 0.25, and a zero anywhere above
// hides the canvas.
float Canvas::GetEffectiveAlpha() const {
    return m_ParentCanvas != nullptr ? m_Alpha * m_ParentCanvas->GetEffectiveAlpha() : m_Alpha;
}

// Brings records and batches up to date and returns whether there is anything to draw. A fully
// transparent canvas returns before the flags are looked at, so its pending rebuilds stay pending
// until it can be seen.
bool Canvas::Prepare() {
    const float alpha = GetEffectiveAlpha();
    if (alpha <= 0.0f) return false;
    // Must come before the batch step, because rebuilding the records sets recordsChanged.
    if (m_RenderData.hierarchyChanged) RebuildRecords();
    const Canvas* root = this;
    while (root->m_ParentCanvas != nullptr) root = root->m_ParentCanvas;
    // The root decides for the whole tree which vertex data is built; a nested canvas has its own
    // two settings overwritten, and its batches are rebuilt when they differed.
    if (m_Normals != root->m_Normals || m_PositionUVs != root->m_PositionUVs) {
        m_Normals = root->m_Normals;
        m_PositionUVs = root->m_PositionUVs;
        m_RenderData.recordsChanged = true;
    }
    if (m_RenderData.recordsChanged || alpha != m_Batches.alpha) {
        BuildBatches(m_RenderData.records.data(), m_RenderData.records.size(), alpha, m_Normals, m_PositionUVs,
                     m_Batches);
        m_RenderData.recordsChanged = false;
    }
    return m_Batches.GetBatchCount() != 0;
}

// Rebuilds the canvas's records from the renderers below it in one pass, which also brackets
// masked content between mask and mask-end entries and numbers the child canvases in the order
// they are met.
void Canvas::RebuildRecords() {
    using namespace ORVEX_FILE_ID;
    dynamic_array<Component*> renderers(kMemTempAlloc);
    if (GameObject* gameObject = GetGameObjectPtr())
        GetComponentsInChildrenIncludingInactive(*gameObject, kClassUIRenderer, renderers);
    m_RenderData.ClearRecords();
    // -1 marks a child not met yet. The numbers given below start at 0, so the mark cannot be
    // mistaken for one.
    for (Canvas* child : m_ChildCanvases) child->m_SortKey = -1.0f;
    // The masks open around the current renderer, innermost last. This needs the renderers of a
    // mask's subtree to follow it in one run: for a mask M with a child A and then a sibling B, M
    // opens, A is added, and M closes before B.
    std::vector<UIRenderer*> masks;
    int nested = 0;
    for (Component* component : renderers) {
        UIRenderer& renderer = static_cast<UIRenderer&>(*component);
        // Masks that do not enclose this renderer are closed before it, innermost first.
        while (!masks.empty() && !IsAncestor(TransformOf(*masks.back()), TransformOf(renderer))) {
            masks.back()->AddToCanvas(*this, kStencilMaskEnd);
            masks.pop_back();
        }
        // Pushed after the closing loop, so a new mask is opened inside those that enclose it, and
        // not inside a finished sibling.
        if (renderer.IsMask()) masks.push_back(&renderer);
        Canvas* owner = renderer.AddToCanvas(*this, renderer.IsMask() ? kStencilMask : kStencilPlain);
        // A renderer may belong to a nested canvas instead. The first one met for a direct child
        // adds a single nested record; later ones find the key already set, and canvases further
        // down are left to their own parents.
        if (owner != nullptr && owner != this && owner->m_ParentCanvas == this && owner->m_SortKey == -1.0f) {
            AppendNestedCanvasRecord(*owner);
            owner->m_SortKey = float(nested++);
        }
    }
    // Every mask still open is closed, so no stencil state outlives the canvas.
    for (; !masks.empty(); masks.pop_back()) masks.back()->AddToCanvas(*this, kStencilMaskEnd);
    // Puts the numbered children in the order their nested records were appended, the order in
    // which WalkBatches steps through them.
    std::stable_sort(m_ChildCanvases.begin(), m_ChildCanvases.end(),
                     [](Canvas* a, Canvas* b) { return a->m_SortKey < b->m_SortKey; });
    m_RenderData.recordsChanged = true;
    // Cleared last, so that flagging done while the renderers are added does not cause a second
    // rebuild.
    m_RenderData.hierarchyChanged = false;
}

// Adds a record that stands for a whole child canvas, with the child's rectangle as its bounds.
// Without a rect transform the bounds keep the record's defaults.
void Canvas::AppendNestedCanvasRecord(Canvas& child) {
    CanvasRenderRecord record;
    Transform* transform = child.GetTransform();
    record.matrix = transform != nullptr ? child.m_RenderData.worldToLocal * transform->GetLocalToWorldMatrix()
                                         : child.m_RenderData.worldToLocal;
    if (RectTransform* rect = RectTransformOf(child.GetGameObjectPtr())) {
        const Vector2f a = rect->GetPosition();
        const Vector2f b = a + rect->GetSizeDelta();
        // A negative size swaps the corners, so each axis is ordered: position 10 with size -4
        // gives 6 to 10.
        record.boundsMin = Vector3f(std::min(a.x, b.x), std::min(a.y, b.y), 0.0f);
        record.boundsMax = Vector3f(std::max(a.x, b.x), std::max(a.y, b.y), 0.0f);
    }
    ComputeRecordRect(record);
    // This flag makes the entry a place to draw a child canvas instead of geometry of its own.
    record.nestedCanvas = true;
    m_RenderData.records.push_back(record);
}

// Draws the canvas at once on the current device, with child canvases in between its own batches.
void Canvas::DrawCanvas() {
    if (!Prepare()) return;
    ORVEX_FILE_ID::WalkBatches(m_Batches, m_ChildCanvases, [](Canvas& child) { child.DrawCanvas(); },
                               [this](size_t i) {
                                   ScreenManager* screen = TryGetScreenManager();
                                   const float w = screen != nullptr ? float(screen->GetWidth()) : 0.0f;
                                   const float h = screen != nullptr ? float(screen->GetHeight()) : 0.0f;
                                   Matrix4x4f ortho;
                                   // One unit is one pixel, with the origin in a corner of the
                                   // screen, which matches the pixel position UpdateCanvasRect
                                   // gives the canvas.
                                   ortho.SetOrtho(0.0f, w, 0.0f, h, -ORVEX_FILE_ID::kOverlayDepth,
                                                  ORVEX_FILE_ID::kOverlayDepth);
                                   Transform* transform = GetTransform();
                                   m_Projection = transform != nullptr ? ortho * transform->GetLocalToWorldMatrix() : ortho;
                                   GfxDevice& device = GetGfxDevice();
                                   const Matrix4x4f identity;
                                   // The canvas's world matrix is already part of the projection,
                                   // so view and world are identity. All three are set for each
                                   // batch because a child drawn in between leaves its own
                                   // projection on the device.
                                   device.SetProjectionMatrix(m_Projection);
                                   device.SetViewMatrix(&identity[0]);
                                   device.SetWorldMatrix(&identity[0]);
                                   DrawBatch(i);
                               });
}

// Draws one batch as the subset of the same number in the shared batched mesh. A missing mesh,
// material or shader leaves the batch undrawn.
void Canvas::DrawBatch(size_t index) {
    Material* material = ORVEX_FILE_ID::ResolveMaterial(m_Batches.materials[index]);
    Mesh* mesh = GetBatchedMesh(m_Batches);
    Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (mesh == nullptr || runtime == nullptr || runtime->GetSubShaderCount() == 0) return;
    const Quillet::SubShader& subShader = runtime->GetActiveSubShader();
    for (int pass = 0; pass < subShader.GetPassCount(); ++pass) {
        // Passes of other light modes are skipped, as no lighting is set up here.
        if (subShader.GetPass(pass)->GetLightMode() != Quillet::kLightModeAlways) continue;
        const ChannelBindingSet* channels = material->SetPass(pass, runtime->GetActiveSubShaderIndex());
        if (channels == nullptr) continue;
        if (const MaterialPropertyBlock* block = m_Batches.textureBlocks[index]) ApplyPropertyBlock(*block);
        // The buffer is requested for the channels the pass reads, so it is looked up per pass,
        // after SetPass has returned them.
        if (VBO* vbo = mesh->GetSharedVBO(channels->usedSources)) DrawMeshSubset(*vbo, *mesh, int(index), *channels);
    }
}

// Hands the batches to the camera rendering instead of drawing them, placed by the canvas's own
// world matrix. The camera argument is passed on unchanged to child canvases.
void Canvas::SubmitToCameras(Camera* camera) {
    if (!Prepare()) return;
    GameObject* gameObject = GetGameObjectPtr();
    const int layer = gameObject != nullptr ? int(gameObject->GetLayer()) : 0;
    Transform* transform = GetTransform();
    const Matrix4x4f matrix = transform != nullptr ? transform->GetLocalToWorldMatrix() : Matrix4x4f();
    Mesh* mesh = GetBatchedMesh(m_Batches);
    ORVEX_FILE_ID::WalkBatches(m_Batches, m_ChildCanvases, [camera](Canvas& child) { child.SubmitToCameras(camera); },
                               [&](size_t i) {
                                   MeshIntermediateRenderer* renderer = AddMeshIntermediateRenderer(
                                       matrix, mesh, PPtr<Material>(m_Batches.materials[i]), layer, false, false,
                                       int(i), camera);
                                   if (const MaterialPropertyBlock* block = m_Batches.textureBlocks[i])
                                       renderer->SetCustomProperties(*block);
                                   // The batch number fills the upper 16 bits, so keys rise in
                                   // batch order: batch 1 gets 65536 and batch 2 gets 131072. They
                                   // stay distinct for the first 65536 batches.
                                   renderer->SetSortingKey(uint32_t(i) << 16);
                               });
}

// Dereferences the list without a check, so it may be called only between InitializeClass and
// CleanupClass.
const std::vector<Canvas*>& Canvas::GetRootCanvases() { return *ORVEX_FILE_ID::s_RootCanvases; }

void Canvas::UpdateRootCanvasRects() {
    // By instance ID: a canvas that follows the screen tells the scripts below it, and they may
    // make or destroy canvases meanwhile.
    std::vector<int> roots;
    for (Canvas* canvas : GetRootCanvases()) roots.push_back(canvas->GetInstanceID());
    // Each ID is looked up just before use, so a canvas destroyed by an earlier one's scripts is
    // skipped. Canvases created meanwhile wait for the next call.
    for (int id : roots)
        if (Canvas* canvas = dynamic_cast<Canvas*>(Object::IDToPointer(id))) canvas->UpdateCanvasRect();
}

void Canvas::SubmitRootCanvasesToCameras() {
    // Camera canvases are tested against the scene's depth, overlays are not. Each of the two
    // entry points sets its own mode, so neither depends on which one ran last.
    ORVEX_FILE_ID::SetGUIZTestMode(ORVEX_FILE_ID::kZTestLessEqual);
    // A copy: preparing may re-sort the list.
    const std::vector<Canvas*> canvases = GetRootCanvases();
    for (Canvas* canvas : canvases)
        if (canvas->m_RenderMode == kRenderModeCameras) canvas->SubmitToCameras(nullptr);
}

// Draws in list order, from the largest z to the smallest; with the depth test always passing,
// later canvases cover earlier ones.
void Canvas::DrawOverlayCanvases() {
    ORVEX_FILE_ID::SetGUIZTestMode(ORVEX_FILE_ID::kZTestAlways);
    const std::vector<Canvas*> canvases = GetRootCanvases();
    for (Canvas* canvas : canvases)
        if (canvas->m_RenderMode == kRenderModeOverlay) canvas->DrawCanvas();
}

void Canvas::RegisterClass() {
    // The base class has to be known before a class that names it as its parent, and it may
    // already have been registered through another class.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassCanvas, kClassBehaviour, "Canvas", sizeof(Canvas), &ProduceObject<Canvas>, false);
}

// Creates the root list before installing the hooks, since each of them goes through
// GetRootCanvases.
void Canvas::InitializeClass() {
    if (ORVEX_FILE_ID::s_RootCanvases == nullptr) ORVEX_FILE_ID::s_RootCanvases = new std::vector<Canvas*>();
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.CanvasPrepare = &UpdateRootCanvasRects;
    hooks.CanvasBeforeRender = &SubmitRootCanvasesToCameras;
    hooks.CanvasRenderOverlay = &DrawOverlayCanvases;
    RegisterMessageHandler(kClassCanvas, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
}

void Canvas::CleanupClass() {
    delete ORVEX_FILE_ID::s_RootCanvases;
    // The null lets a canvas that is destroyed later leave the manager without touching the
    // deleted list.
    ORVEX_FILE_ID::s_RootCanvases = nullptr;
}

// The strings name the stored values, so renaming one cuts it off from data already saved. The
// scale factor and the sort key are not stored; the key is taken from the transform again.
template <class TransferFunction>
void Canvas::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_Alpha, "m_Alpha");
    transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_Camera, "m_Camera");
    transfer.Transfer(m_Normals, "m_Normals");
    transfer.Transfer(m_PositionUVs, "m_PositionUVs");
    transfer.Transfer(m_PixelPerfect, "m_PixelPerfect");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Canvas)

}  // namespace UI

ORVEX_REGISTER_CLASS_CALLBACKS(Canvas, kClassCanvas, &UI::Canvas::RegisterClass, &UI::Canvas::InitializeClass,
                               nullptr, &UI::Canvas::CleanupClass)
