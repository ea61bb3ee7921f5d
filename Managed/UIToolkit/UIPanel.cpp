/*
 * Batches the widgets registered with a panel into one draw call per material and clips them to
 * the panel's rectangle. Changes mostly just record the materials they touch; LateUpdate then
 * updates the widgets, sorts them by depth, refills the recorded materials through shared buffers
 * and passes clipping and transform on to the draw calls. The matrix and clip limits are cached
 * under the time of the last late update, so a setter that alters them clears that time. OnDisable
 * destroys the draw calls and OnEnable marks the materials for rebuilding. Find gives a widget's
 * transform its panel.
 */
#include "Managed/UIToolkit/UIPanel.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/SpringPosition.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIUnitValue.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// The draw-call objects are named "<prefix><material><suffix>".
const char* const kDrawCallPrefix = "_UIDrawCall [";
const char* const kDrawCallSuffix = "]";

// Passes over the widgets in one late update while fills keep re-registering widgets.
constexpr int32_t kMaxWidgetPasses = 3;

// The platforms that shift the clip centre by half a pixel.
bool ShiftsClipCentre() {
    const int32_t platform = static_cast<int32_t>(OrvexEngine::Application::get_platform());
    return platform == 2 || platform == 5 || platform == 7;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Material;
using OrvexEngine::Mathf;
using OrvexEngine::Transform;

void UIPanel::ctor() {
    widgets = New<UIList<ScriptRef<UIWidget>>>();
    changedMaterials = New<UIList<ScriptRef<Material>>>();
    drawCalls = New<UIList<ScriptRef<UIDrawCall>>>();
    // These five lists are scratch space shared by the fills of all materials; Fill leaves them
    // empty.
    verts = New<UIList<Vector3>>();
    norms = New<UIList<Vector3>>();
    tans = New<UIList<Vector4>>();
    uvs = New<UIList<Vector2>>();
    cols = New<UIList<Color32>>();
    worldToLocal = OrvexEngine::Matrix4x4::get_identity();
    alpha = 1.0f;
    debugInfo = DebugInfo::Gizmos;
    clipSoftness = Vector2(40, 40);
    // No object has layer -1, so a late update that runs before Start, as Refresh can cause, still
    // looks up the camera.
    layer = -1;
}

float UIPanel::get_alpha() { return alpha; }

void UIPanel::set_alpha(float value) {
    const float clamped = ClampToUnit(value, alpha);
    if (alpha == clamped) return;
    alpha = clamped;
    UIList<ScriptRef<UIDrawCall>>& calls = *drawCalls;
    // The depth order does not depend on alpha, so no sort is asked for.
    for (int32_t i = 0; i < calls.size; ++i) MarkMaterialAsChanged(calls[i]->get_material(), false);
    UIList<ScriptRef<UIWidget>>& list = *widgets;
    for (int32_t i = 0; i < list.size; ++i) list[i]->FlagAsChanged();
}

// The array includes this panel and inactive ones. It is kept between calls, so panels added later
// are missed until a call passes true for rebuildList. The panels receive the same value; it is
// not multiplied down the hierarchy.
void UIPanel::SetAlphaRecursive(float val, bool rebuildList) {
    if (rebuildList || !childPanels) childPanels = GetComponentsInChildren<UIPanel>(true);
    for (int32_t i = 0; i < childPanels->GetLength(); ++i) childPanels->Get(i)->set_alpha(val);
}

UIPanel::DebugInfo UIPanel::get_debugInfo() { return debugInfo; }

void UIPanel::set_debugInfo(DebugInfo value) {
    if (debugInfo == value) return;
    debugInfo = value;
    const auto flags = static_cast<OrvexEngine::HideFlags>(value == DebugInfo::Geometry ? 12 : 13);
    // The getter drops destroyed draw calls first, so the loop can use what is left without
    // checking. The hide flags change while the object is inactive.
    ScriptRef<UIList<ScriptRef<UIDrawCall>>> calls = get_drawCalls();
    for (int32_t i = 0; i < calls->size; ++i) {
        ScriptRef<OrvexEngine::GameObject> go = (*calls)[i]->get_gameObject();
        go->SetActive(false);
        go->set_hideFlags(flags);
        go->SetActive(true);
    }
}

UIPanel::Clipping UIPanel::get_clipping() { return clipping; }

void UIPanel::set_clipping(Clipping value) {
    if (clipping == value) return;
    clipping = value;
    // A matrix time of 0 differs from that of any late update, so the next visibility test works
    // out the clip limits again instead of using those of the old mode.
    matrixTime = 0;
    UpdateDrawCalls();
}

UIPanel::Vector4 UIPanel::get_clipRange() { return clipRange; }

// Each change forces widgets visible for a moment, so a scroll does not re-test them all; the
// first change sets a moment already past.
void UIPanel::set_clipRange(Vector4 value) {
    if (!(clipRange != value)) return;
    // A change at 12.0 seconds holds until 12.15, and a further one extends it. The value is read
    // by LateUpdate, which ignores it when cullWhileDragging is set.
    cullTime = cullTime == 0.0f ? 0.001f : OrvexEngine::Time::get_realtimeSinceStartup() + 0.15f;
    clipRange = value;
    matrixTime = 0;
    UpdateDrawCalls();
}

UIPanel::Vector2 UIPanel::get_clipSoftness() { return clipSoftness; }

// The cached clip limits do not include the softness, so the matrix time can stay.
void UIPanel::set_clipSoftness(Vector2 value) {
    if (clipSoftness == value) return;
    clipSoftness = value;
    UpdateDrawCalls();
}

ScriptRef<UIList<ScriptRef<UIWidget>>> UIPanel::get_widgets() { return widgets; }

// A draw call whose object was destroyed from outside took its batch with it: the batch of its
// material is built again, in a new draw call, rather than staying undrawn until a widget changes.
ScriptRef<UIList<ScriptRef<UIDrawCall>>> UIPanel::get_drawCalls() {
    // Going backwards keeps the indices still to be visited valid when an entry is removed.
    for (int32_t i = drawCalls->size - 1; i >= 0; --i) {
        ScriptRef<UIDrawCall> dc = (*drawCalls)[i];
        if (IsAlive(dc)) continue;
        // A destroyed draw call can still be a non-null reference, and its material is read
        // through that.
        if (dc) MarkMaterialAsChanged(dc->get_material(), false);
        drawCalls->RemoveAt(i);
    }
    return drawCalls;
}

// Looks the object up again when the cached one is missing, so it also works before Awake.
ScriptRef<OrvexEngine::GameObject> UIPanel::get_cachedGameObject() {
    if (!IsAlive(cachedGameObject)) cachedGameObject = get_gameObject();
    return cachedGameObject;
}

ScriptRef<Transform> UIPanel::get_cachedTransform() {
    if (!IsAlive(cachedTransform)) cachedTransform = get_transform();
    return cachedTransform;
}

// The rectangle of the points overlaps the clip rectangle.
bool UIPanel::IsVisible(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    UpdateTransformMatrix();
    const Vector3 points[] = {worldToLocal.MultiplyPoint3x4(a), worldToLocal.MultiplyPoint3x4(b), worldToLocal.MultiplyPoint3x4(c),
                              worldToLocal.MultiplyPoint3x4(d)};
    Vector2 min(points[0].x, points[0].y);
    Vector2 max = min;
    for (const Vector3& p : points) {
        min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    // The test uses the upright box around the points in panel space, so a rotated widget can
    // count as visible when just the corner of its box overlaps. Touching edges count as overlap.
    return !(max.x < clipMin.x || max.y < clipMin.y || min.x > clipMax.x || min.y > clipMax.y);
}

bool UIPanel::IsVisible(Vector3 worldPos) {
    if (alpha < 0.001f) return false;
    // This must come before the limits are read: they are not updated while clipping is off.
    if (clipping == Clipping::None) return true;
    UpdateTransformMatrix();
    const Vector3 p = worldToLocal.MultiplyPoint3x4(worldPos);
    return p.x >= clipMin.x && p.y >= clipMin.y && p.x <= clipMax.x && p.y <= clipMax.y;
}

bool UIPanel::IsVisible(const ScriptRef<UIWidget>& w) {
    if (alpha < 0.001f) return false;
    // The cheap tests come first, so hidden widgets cost no corner transforms.
    if (!w->get_enabled() || !w->get_cachedGameObject()->get_activeInHierarchy() || w->get_color().a < 0.001f) return false;
    if (clipping == Clipping::None) return true;
    const Vector2 size = w->get_relativeSize();
    const Vector2 offset = w->get_pivotOffset();
    // The upper left corner, without padding; the next line gives the lower right. A unit widget
    // with a zero pivot offset goes from (0, 0) to (1, -1).
    const Vector2 b(offset.x * size.x, offset.y * size.y);
    const Vector2 a(b.x + size.x, b.y - size.y);
    ScriptRef<Transform> t = w->get_cachedTransform();
    return IsVisible(t->TransformPoint(Vector3(a.x, a.y, 0)), t->TransformPoint(Vector3(a.x, b.y, 0)),
                     t->TransformPoint(Vector3(b.x, a.y, 0)), t->TransformPoint(Vector3(b.x, b.y, 0)));
}

// A material already waiting is not added again, so many changed widgets lead to one fill.
void UIPanel::AddChangedMaterial(const ScriptRef<Material>& mat) {
    if (!changedMaterials->Contains(mat)) changedMaterials->Add(mat);
}

// Pass true for sort when the widgets' depth order may have changed. A destroyed material is
// ignored, as there is no batch to build for it.
void UIPanel::MarkMaterialAsChanged(const ScriptRef<Material>& mat, bool sort) {
    if (!IsAlive(mat)) return;
    if (sort) depthChanged = true;
    AddChangedMaterial(mat);
}

void UIPanel::AddWidget(const ScriptRef<UIWidget>& w) {
    if (!IsAlive(w) || widgets->Contains(w)) return;
    widgets->Add(w);
    // Tells a widget pass running in LateUpdate that the list changed under it and must be gone
    // through again.
    widgetsMoved = true;
    AddChangedMaterial(w->get_material());
    depthChanged = true;
}

// Removing keeps the order of the others, so no sort is needed. The material is still refilled, or
// the widget would stay in its batch; if it was the last one drawn, Fill destroys the draw call.
void UIPanel::RemoveWidget(const ScriptRef<UIWidget>& w) {
    if (!w || !widgets->Remove(w)) return;
    widgetsMoved = true;
    ScriptRef<Material> mat = w->get_material();
    if (IsAlive(mat)) changedMaterials->Add(mat);
}

// Brings the panel up to date at once instead of at the next late update. The widgets go first, so
// that what they change is in the batches built here.
void UIPanel::Refresh() {
    auto all = GetComponentsInChildren<UIWidget>();
    for (int32_t i = 0; i < all->GetLength(); ++i) all->Get(i)->Update();
    // A disabled panel makes no draw calls: only its disabling destroys them, so they would outlive
    // it. Enabling it rebuilds every batch.
    if (!get_enabled() || !get_gameObject()->get_activeInHierarchy()) return;
    LateUpdate();
}

UIPanel::Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) { return CalculateConstrainOffset(min, max, 0.0f); }

// Gives the shift, in panel space, that brings the box inside the clip rectangle. The extra half
// height enlarges the area above and below. With a clip range of (0, 0, 400, 300) and a softness
// of 40, soft clipping leaves -160 to 160 across, so a box from -180 to 100 moves by 20.
UIPanel::Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max, float extraHalfHeight) {
    const Vector2 half(clipRange.z * 0.5f, clipRange.w * 0.5f + extraHalfHeight);
    Vector2 minArea(clipRange.x - half.x, clipRange.y - half.y);
    Vector2 maxArea(clipRange.x + half.x, clipRange.y + half.y);
    if (clipping == Clipping::SoftClip) {
        minArea = minArea + clipSoftness;
        maxArea = maxArea - clipSoftness;
    }
    const Vector2 offset = UIMath::ConstrainRect(min, max, minArea, maxArea);
    return Vector3(offset.x, offset.y, 0);
}

// Returns whether the target had to move. The offset is measured in panel space but added to the
// local position, so the target's parent should share the panel's axes and scale.
bool UIPanel::ConstrainTargetToBounds(const ScriptRef<Transform>& target, OrvexEngine::Bounds& targetBounds, bool immediate) {
    const Vector3 offset = CalculateConstrainOffset(Vector2(targetBounds.get_min().x, targetBounds.get_min().y),
                                                    Vector2(targetBounds.get_max().x, targetBounds.get_max().y));
    if (offset.get_magnitude() == 0.0f) return false;
    if (immediate) {
        target->set_localPosition(target->get_localPosition() + offset);
        // The caller's bounds follow the move, so a second call with them finds nothing left to
        // correct.
        targetBounds.set_center(targetBounds.get_center() + offset);
        ScriptRef<SpringPosition> sp = target->GetComponent<SpringPosition>();
        // A spring still running would pull the target away from the corrected position.
        if (IsAlive(sp)) sp->set_enabled(false);
    } else {
        // Here the target moves later, so the caller's bounds are left as they were.
        ScriptRef<SpringPosition> sp = SpringPosition::Begin(target->get_gameObject(), target->get_localPosition() + offset, 13.0f);
        sp->useRealTime = true;
        sp->worldSpace = false;
    }
    return true;
}

bool UIPanel::ConstrainTargetToBounds(const ScriptRef<Transform>& target, bool immediate) {
    OrvexEngine::Bounds bounds = UIMath::RelativeWidgetBounds(get_cachedTransform(), target);
    return ConstrainTargetToBounds(target, bounds, immediate);
}

void UIPanel::SetChildLayer(const ScriptRef<Transform>& t, int32_t layer) {
    for (int32_t i = 0; i < t->get_childCount(); ++i) {
        ScriptRef<Transform> child = t->GetChild(i);
        // A nested panel looks after its own widgets, so its whole branch is skipped.
        if (IsAlive(child->GetComponent<UIPanel>())) continue;
        // Objects without a widget keep their layer, but the walk still goes through them to
        // widgets further down. The starting transform is not changed either.
        if (IsAlive(child->GetComponent<UIWidget>())) child->get_gameObject()->set_layer(layer);
        SetChildLayer(child, layer);
    }
}

ScriptRef<UIPanel> UIPanel::Find(const ScriptRef<Transform>& trans) { return Find(trans, true); }

// Returns the nearest panel on the transform or above it. When there is none, the walk ends with t
// at the root, where a new panel can be added.
ScriptRef<UIPanel> UIPanel::Find(const ScriptRef<Transform>& trans, bool createIfMissing) {
    ScriptRef<Transform> t = trans;
    ScriptRef<UIPanel> found;
    for (;;) {
        found = t->GetComponent<UIPanel>();
        if (IsAlive(found)) return found;
        ScriptRef<Transform> parent = t->get_parent();
        if (!IsAlive(parent)) break;
        t = parent;
    }
    // A transform that is itself the root gets no panel, even when creation is asked for.
    if (!createIfMissing || t == trans) return nullptr;
    found = t->get_gameObject()->AddComponent<UIPanel>();
    // The widgets below take the root's layer, so that they match the draw calls, which use the
    // panel's layer.
    SetChildLayer(found->get_cachedTransform(), found->get_cachedGameObject()->get_layer());
    return found;
}

void UIPanel::Awake() {
    cachedGameObject = get_gameObject();
    cachedTransform = get_transform();
}

void UIPanel::Start() {
    layer = get_cachedGameObject()->get_layer();
    camera = FindCameraForLayer(layer);
}

// OnDisable threw away the draw calls and the list of changed materials, so the materials of all
// living widgets are marked to be built again.
void UIPanel::OnEnable() {
    for (int32_t i = 0; i < widgets->size;) {
        ScriptRef<UIWidget> w = (*widgets)[i];
        if (!IsAlive(w)) {
            // The index stays put, because the next widget has moved into this place.
            widgets->RemoveAt(i);
            continue;
        }
        MarkMaterialAsChanged(w->get_material(), true);
        ++i;
    }
}

void UIPanel::OnDisable() {
    for (int32_t i = drawCalls->size - 1; i >= 0; --i) {
        ScriptRef<UIDrawCall> dc = (*drawCalls)[i];
        // The draw call objects survive scene loads and are not made children of the panel, so the
        // panel has to destroy them itself.
        if (IsAlive(dc)) UITools::DestroyImmediate(dc->get_gameObject());
    }
    drawCalls->Release();
    changedMaterials->Release();
}

// The order matters: widgets change materials, sorting fixes the order in which they are written,
// filling creates draw calls, and those then receive the clipping and transform.
void UIPanel::LateUpdate() {
    // One time serves the whole update; UpdateTransformMatrix compares against it to do its work
    // once.
    updateTime = OrvexEngine::Time::get_realtimeSinceStartup();
    UpdateTransformMatrix();
    const int32_t objectLayer = get_cachedGameObject()->get_layer();
    // The object's layer can change while running. The camera, the widgets and the existing draw
    // calls must follow it, or they would be split between layers.
    if (layer != objectLayer) {
        layer = objectLayer;
        camera = FindCameraForLayer(layer);
        SetChildLayer(get_cachedTransform(), layer);
        UIList<ScriptRef<UIDrawCall>>& calls = *get_drawCalls();
        for (int32_t i = 0; i < calls.size; ++i) calls[i]->get_gameObject()->set_layer(layer);
    }
    // While true, widgets are not culled against the clip rectangle: either there is none, or it
    // changed a moment ago.
    const bool forceVisible = !cullWhileDragging && (clipping == Clipping::None || updateTime < cullTime);
    // A fill may take widgets out of the list and put them back at its end (a dynamic font whose
    // texture a label's fill rebuilt makes every label of the font register again): the widget
    // after a removed one would miss its update, and the labels filled before the rebuild would
    // keep glyphs of the old texture. The pass then runs again.
    for (int32_t pass = 0; pass < ORVEX_FILE_ID::kMaxWidgetPasses; ++pass) {
        // Cleared before each pass, so that a set flag afterwards means this pass changed the
        // list. The limit on passes ends the loop even if widgets keep registering again.
        widgetsMoved = false;
        for (int32_t i = 0; i < widgets->size; ++i) {
            ScriptRef<UIWidget> w = (*widgets)[i];
            if (IsAlive(w) && w->UpdateGeometry(this, forceVisible)) AddChangedMaterial(w->get_material());
        }
        if (!widgetsMoved) break;
    }
    // The listener runs before the fills, so changes it makes to the widgets' order or materials
    // are still picked up below.
    if (changedMaterials->size > 0 && onChange) {
        onChange->Invoke();
        // The listener may have destroyed the panel, whose draw calls went with it.
        if (!IsAlive(ScriptRef<UIPanel>(this))) return;
    }
    if (depthChanged) {
        depthChanged = false;
        // Fill appends widgets in list order, so the sort must come first for the geometry within
        // a batch to follow depth.
        widgets->Sort(&UIWidget::CompareByDepth);
    }
    // Destroyed draw calls give their batches back to be built again.
    get_drawCalls();
    // The size is read on each turn, so a material marked during a fill is still handled in this
    // loop.
    for (int32_t i = 0; i < changedMaterials->size; ++i) Fill((*changedMaterials)[i]);
    // Runs after the fills so that draw calls just created also get their clipping and transform
    // before being drawn.
    UpdateDrawCalls();
    changedMaterials->Clear();
}

// Rebuilds the whole batch of one material from the widgets that use it, not just from those that
// changed. Entries found destroyed on the way are dropped from the list.
void UIPanel::Fill(const ScriptRef<Material>& mat) {
    UIList<ScriptRef<UIWidget>>& list = *widgets;
    // Null lists stand for a batch without normals and tangents.
    ScriptRef<UIList<Vector3>> normals = generateNormals ? norms : nullptr;
    ScriptRef<UIList<Vector4>> tangents = generateNormals ? tans : nullptr;
    for (int32_t i = 0; i < list.size;) {
        ScriptRef<UIWidget> w = list[i];
        if (!IsAlive(w)) {
            list.RemoveAt(i);
            continue;
        }
        if (w->get_material() == mat && w->get_isVisible()) {
            // A widget that now belongs to another panel is dropped here, otherwise both panels
            // would draw it. The index stays, as after the removal above.
            if (!(w->get_panel() == ScriptRef<UIPanel>(this))) {
                list.RemoveAt(i);
                continue;
            }
            w->WriteToBuffers(verts, uvs, cols, normals, tangents);
        }
        ++i;
    }
    if (verts->size > 0) {
        ScriptRef<UIDrawCall> dc = GetDrawCall(mat, true);
        dc->set_depthPass(clipping == Clipping::None && depthPass);
        dc->Set(verts, normals, tangents, uvs, cols);
    } else if (ScriptRef<UIDrawCall> dc = GetDrawCall(mat, false)) {
        // Nothing visible uses the material any more; keeping the draw call would leave its old
        // geometry on screen.
        drawCalls->Remove(dc);
        UITools::DestroyImmediate(dc->get_gameObject());
    }
    // The next material uses the same lists, and anything left in them would end up in its batch
    // as well.
    verts->Clear();
    norms->Clear();
    tans->Clear();
    uvs->Clear();
    cols->Clear();
}

// Searching by material before creating keeps one draw call per material. With createIfMissing
// false, null means that the material has no batch.
ScriptRef<UIDrawCall> UIPanel::GetDrawCall(const ScriptRef<Material>& mat, bool createIfMissing) {
    UIList<ScriptRef<UIDrawCall>>& calls = *get_drawCalls();
    for (int32_t i = 0; i < calls.size; ++i)
        if (calls[i]->get_material() == mat) return calls[i];
    if (!createIfMissing) return nullptr;
    const std::string name = std::string(ORVEX_FILE_ID::kDrawCallPrefix) + ToUtf8(mat->get_name()) + ORVEX_FILE_ID::kDrawCallSuffix;
    ScriptRef<OrvexEngine::GameObject> go = New<OrvexEngine::GameObject>(ScriptString::FromUtf8(name));
    OrvexEngine::Object::DontDestroyOnLoad(go);
    // The panel's layer lets the camera that shows the panel draw the new object too.
    go->set_layer(get_cachedGameObject()->get_layer());
    ScriptRef<UIDrawCall> dc = go->AddComponent<UIDrawCall>();
    dc->set_material(mat);
    // This is the panel's own list by reference, so later searches find the new draw call.
    calls.Add(dc);
    return dc;
}

// The camera of a UICamera for the layer is preferred; the general search is used when there is
// none.
ScriptRef<OrvexEngine::Camera> UIPanel::FindCameraForLayer(int32_t layer) {
    ScriptRef<UICamera> eventCamera = UICamera::FindCameraForLayer(layer);
    return IsAlive(eventCamera) ? eventCamera->get_cachedCamera() : UITools::FindCameraForLayer(layer);
}

// A zero on an axis stands for the full pixel size of the camera, or of the screen without one:
// (0, 200) with a camera 800 pixels wide gives (800, 200). Each axis is treated separately.
UIPanel::Vector2 UIPanel::ClipSize(Vector2 size) {
    const bool hasCamera = IsAlive(camera);
    if (size.x == 0.0f) size.x = hasCamera ? camera->get_pixelWidth() : float(OrvexEngine::Screen::get_width());
    if (size.y == 0.0f) size.y = hasCamera ? camera->get_pixelHeight() : float(OrvexEngine::Screen::get_height());
    return size;
}

void UIPanel::UpdateTransformMatrix() {
    // Before the first late update the time is 0 and says nothing about freshness, so the matrix
    // is then computed on each call.
    if (updateTime != 0.0f && matrixTime == updateTime) return;
    matrixTime = updateTime;
    worldToLocal = get_cachedTransform()->get_worldToLocalMatrix();
    if (clipping == Clipping::None) return;
    // The clip range holds a centre and a full size: (10, 0, 200, 100) gives limits from (-90,
    // -50) to (110, 50).
    const Vector2 half = ClipSize(Vector2(clipRange.z, clipRange.w)) * 0.5f;
    clipMin = Vector2(clipRange.x - half.x, clipRange.y - half.y);
    clipMax = Vector2(clipRange.x + half.x, clipRange.y + half.y);
}

void UIPanel::UpdateDrawCalls() {
    const bool clipped = clipping != Clipping::None;
    const Vector2 half = ClipSize(clipped ? Vector2(clipRange.z, clipRange.w) : Vector2(0, 0)) * 0.5f;
    // Draw calls take a centre and half a size, so a clip range of (10, 0, 200, 100) is passed as
    // (10, 0, 100, 50). Without clipping the centre is 0 and the size that of the camera or
    // screen.
    Vector4 range(clipped ? clipRange.x : 0.0f, clipped ? clipRange.y : 0.0f, half.x, half.y);
    if (ORVEX_FILE_ID::ShiftsClipCentre()) {
        range.x -= 0.5f;
        range.y += 0.5f;
    }
    ScriptRef<Transform> t = get_cachedTransform();
    const Vector3 position = t->get_position();
    const OrvexEngine::Quaternion rotation = t->get_rotation();
    const Vector3 scale = t->get_lossyScale();
    UIList<ScriptRef<UIDrawCall>>& calls = *drawCalls;
    for (int32_t i = 0; i < calls.size; ++i) {
        // A destroyed one is made again by the next late update.
        if (!IsAlive(calls[i])) continue;
        UIDrawCall& dc = *calls[i];
        dc.set_clipping(clipping);
        dc.set_clipRange(range);
        dc.set_clipSoftness(clipSoftness);
        dc.set_depthPass(clipping == Clipping::None && depthPass);
        ScriptRef<Transform> dt = dc.get_cachedTransform();
        dt->set_position(position);
        dt->set_rotation(rotation);
        // Draw call objects are created without a parent, so the panel's world scale can be set as
        // their local scale.
        dt->set_localScale(scale);
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIPanel::DebugInfo, UIToolkit::kUIToolkitImage, "", "DebugInfo") {
    c.nestedIn<UIToolkit::UIPanel>().constant("None", 0).constant("Gizmos", 1).constant("Geometry", 2);
}
ORVEX_REGISTER(UIToolkit::UIPanel, UIToolkit::kUIToolkitImage, "", "UIPanel") {
    using OrvexEngine::SerializeField;
    // An attribute applies to the field just before it. That makes the five private settings from
    // alpha to clipSoftness serialized, while worldToLocal is public but left out, since it is
    // computed again from the transform.
    c.field(ORVEX_FIELD(Public, onChange))
     .field(ORVEX_FIELD(Private, widgets)).field(ORVEX_FIELD(Private, changedMaterials)).field(ORVEX_FIELD(Private, drawCalls))
     .field(ORVEX_FIELD(Private, verts)).field(ORVEX_FIELD(Private, norms)).field(ORVEX_FIELD(Private, tans))
     .field(ORVEX_FIELD(Private, uvs)).field(ORVEX_FIELD(Private, cols))
     .field(ORVEX_FIELD(Private, cachedGameObject)).field(ORVEX_FIELD(Private, cachedTransform))
     .field(ORVEX_FIELD(Private, camera)).field(ORVEX_FIELD(Private, childPanels))
     .field(ORVEX_FIELD(Public, generateNormals)).field(ORVEX_FIELD(Public, depthPass))
     .field(ORVEX_FIELD(Public, widgetsAreStatic)).field(ORVEX_FIELD(Public, cullWhileDragging))
     .nonSerialized(ORVEX_FIELD(Public, worldToLocal))
     .field(ORVEX_FIELD(Private, alpha)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, debugInfo)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, clipping)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, clipRange)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, clipSoftness)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, layer)).field(ORVEX_FIELD(Private, depthChanged)).field(ORVEX_FIELD(Private, widgetsMoved)).field(ORVEX_FIELD(Private, cullTime))
     .field(ORVEX_FIELD(Private, updateTime)).field(ORVEX_FIELD(Private, matrixTime))
     .field(ORVEX_FIELD(Private, clipMin)).field(ORVEX_FIELD(Private, clipMax))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_alpha)).method(ORVEX_METHOD(Public, set_alpha), {"value"})
     .method(ORVEX_METHOD(Public, SetAlphaRecursive), {"val", "rebuildList"})
     .method(ORVEX_METHOD(Public, get_debugInfo)).method(ORVEX_METHOD(Public, set_debugInfo), {"value"})
     .method(ORVEX_METHOD(Public, get_clipping)).method(ORVEX_METHOD(Public, set_clipping), {"value"})
     .method(ORVEX_METHOD(Public, get_clipRange)).method(ORVEX_METHOD(Public, set_clipRange), {"value"})
     .method(ORVEX_METHOD(Public, get_clipSoftness)).method(ORVEX_METHOD(Public, set_clipSoftness), {"value"})
     .method(ORVEX_METHOD(Public, get_widgets)).method(ORVEX_METHOD(Public, get_drawCalls))
     .method(ORVEX_OVERLOAD(Public, IsVisible, bool(OrvexEngine::Vector3, OrvexEngine::Vector3, OrvexEngine::Vector3, OrvexEngine::Vector3)), {"a", "b", "c", "d"})
     .method(ORVEX_OVERLOAD(Public, IsVisible, bool(OrvexEngine::Vector3)), {"worldPos"})
     .method(ORVEX_OVERLOAD(Public, IsVisible, bool(const ScriptRef<UIToolkit::UIWidget>&)), {"w"})
     .method(ORVEX_METHOD(Public, MarkMaterialAsChanged), {"mat", "sort"})
     .method(ORVEX_METHOD(Public, AddWidget), {"w"}).method(ORVEX_METHOD(Public, RemoveWidget), {"w"})
     .method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_OVERLOAD(Public, CalculateConstrainOffset, OrvexEngine::Vector3(OrvexEngine::Vector2, OrvexEngine::Vector2)), {"min", "max"})
     .method(ORVEX_OVERLOAD(Public, ConstrainTargetToBounds, bool(const ScriptRef<OrvexEngine::Transform>&, bool)), {"target", "immediate"})
     .method(ORVEX_STATIC_METHOD(Public, SetChildLayer), {"t", "layer"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Find, ScriptRef<UIToolkit::UIPanel>(const ScriptRef<OrvexEngine::Transform>&, bool)), {"trans", "createIfMissing"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Find, ScriptRef<UIToolkit::UIPanel>(const ScriptRef<OrvexEngine::Transform>&)), {"trans"})
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnEnable))
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, LateUpdate));
}
