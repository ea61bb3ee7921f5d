/*
 * Keeps a widget's panel, material and mesh in step. Setters either raise the changed flag or, for
 * material and texture, leave the panel and join again. CreatePanel makes the link once the widget
 * is enabled, active and has a live material, and Update retries while there is none.
 * UpdateGeometry decides from movement, visibility, alpha and the flag whether to refill the mesh
 * through OnFill and carry it into panel space. WriteToBuffers then hands out what the last
 * UpdateGeometry left, so it must come second.
 */
#include "Managed/UIToolkit/UIWidget.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidgetGeometry.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using Pivot = UIToolkit::UIWidget::Pivot;

// Along such an axis the origin lies in the middle of the widget, which decides how
// MakePixelPerfect treats odd sizes.
bool CentredOnX(Pivot p) { return p == Pivot::Top || p == Pivot::Center || p == Pivot::Bottom; }
bool CentredOnY(Pivot p) { return p == Pivot::Left || p == Pivot::Center || p == Pivot::Right; }

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Material;
using OrvexEngine::Texture;
using OrvexEngine::Transform;

void UIWidget::ctor() {
    color = Color(1, 1, 1, 1);
    pivot = Pivot::Center;
    geometry = New<UIWidgetGeometry>();
    // The first UpdateGeometry must fill the mesh even if nothing has been set. The widget also
    // counts as visible until a panel's test says otherwise.
    changed = true;
    visibleByPanel = true;
}

// The base widget draws nothing: it adds no vertices and reports a size of 1 by 1 with no border
// or padding.
void UIWidget::OnFill(const ScriptRef<UIList<Vector3>>&, const ScriptRef<UIList<Vector2>>&, const ScriptRef<UIList<Color32>>&) {}
void UIWidget::OnStart() {}
bool UIWidget::get_pixelPerfectAfterResize() { return false; }
bool UIWidget::get_keepMaterial() { return false; }
UIWidget::Vector4 UIWidget::get_border() { return Vector4(0, 0, 0, 0); }
UIWidget::Vector4 UIWidget::get_relativePadding() { return Vector4(0, 0, 0, 0); }
UIWidget::Vector2 UIWidget::get_relativeSize() { return Vector2(1, 1); }

ScriptRef<Material> UIWidget::get_material() { return material; }

void UIWidget::set_material(const ScriptRef<Material>& value) {
    if (material == value) return;
    // Done before the field changes, so the panel still finds the old material on the widget while
    // removing it.
    if (IsAlive(material) && IsAlive(panel)) panel->RemoveWidget(this);
    panel = nullptr;
    material = value;
    // The remembered texture belonged to the old material. get_mainTexture fetches the new one
    // when asked.
    mainTexture = nullptr;
    if (IsAlive(material)) CreatePanel();
}

// Not a plain read. When the material has lost its texture but the widget remembers a live one,
// the texture is put back on the material, and the widget leaves its panel before that and joins
// again after it.
ScriptRef<Texture> UIWidget::get_mainTexture() {
    ScriptRef<Material> mat = get_material();
    if (!IsAlive(mat)) return mainTexture;
    if (ScriptRef<Texture> tex = mat->get_mainTexture(); IsAlive(tex)) {
        mainTexture = tex;
    } else if (IsAlive(mainTexture)) {
        UnlinkPanel();
        if (IsAlive(material)) material->set_mainTexture(mainTexture);
        if (get_enabled()) CreatePanel();
    }
    return mainTexture;
}

void UIWidget::set_mainTexture(const ScriptRef<Texture>& value) {
    ScriptRef<Material> mat = get_material();
    if (IsAlive(mat) && mat->get_mainTexture() == value) return;
    UnlinkPanel();
    mainTexture = value;
    // Asked again because the first answer was taken before the texture field changed.
    mat = get_material();
    // Without a material the texture is only remembered, and get_mainTexture returns it from the
    // field.
    if (!IsAlive(mat)) return;
    mat->set_mainTexture(value);
    if (get_enabled()) CreatePanel();
}

UIWidget::Color UIWidget::get_color() { return color; }

void UIWidget::set_color(Color value) {
    // Setting the same colour every frame therefore causes no refill.
    if (color.r == value.r && color.g == value.g && color.b == value.b && color.a == value.a) return;
    color = value;
    changed = true;
}

float UIWidget::get_alpha() { return color.a; }
void UIWidget::set_alpha(float value) { set_color(Color(color.r, color.g, color.b, value)); }

float UIWidget::get_finalAlpha() {
    // Joins a panel first if it can, so that the panel's alpha counts: 0.5 under a panel at 0.5
    // gives 0.25. Without a panel the widget's own alpha stands alone.
    if (!IsAlive(panel)) CreatePanel();
    return IsAlive(panel) ? color.a * panel->get_alpha() : color.a;
}

UIWidget::Pivot UIWidget::get_pivot() { return pivot; }

// The widget keeps its place on screen while its origin moves to the new pivot.
void UIWidget::set_pivot(Pivot value) {
    if (pivot == value) return;
    // The same corner is measured with the old and the new pivot, and the widget is moved by the
    // difference. If the corner goes from x 10 to x 60, the position moves by -50.
    const Vector3 before = UIMath::WidgetCorners(this)[0];
    pivot = value;
    // The mesh was filled with the old pivot's offset and has to be built again.
    changed = true;
    const Vector3 after = UIMath::WidgetCorners(this)[0];
    ScriptRef<Transform> t = get_cachedTransform();
    const float localZ = t->get_localPosition().z;
    Vector3 position = t->get_position();
    position.x += before.x - after.x;
    position.y += before.y - after.y;
    t->set_position(position);
    Vector3 local = t->get_localPosition();
    // Rounding to whole units can shift the widget by up to half a unit. The local z is put back
    // as it was, since the move in world space may have altered it.
    t->set_localPosition(Vector3(OrvexEngine::Mathf::Round(local.x), OrvexEngine::Mathf::Round(local.y), localZ));
}

// Where the top left corner lies from the pivot, as a fraction of the widget's size with y
// upwards. Without padding, TopLeft gives (0, 0), Center (-0.5, 0.5) and BottomRight (-1, 1).
// Padding is left, top, right, bottom and shifts the result so that the padded box sits on the
// pivot: Center with 0.2 on the left gives -0.4, and the box runs from -0.6 to 0.6.
UIWidget::Vector2 UIWidget::get_pivotOffset() {
    const Vector4 p = get_relativePadding();
    Vector2 offset(p.x, -p.y);
    switch (pivot) {
    case Pivot::Top: case Pivot::Center: case Pivot::Bottom: offset.x = (p.x - p.z - 1.0f) * 0.5f; break;
    case Pivot::TopRight: case Pivot::Right: case Pivot::BottomRight: offset.x = -1.0f - p.z; break;
    default: break;
    }
    switch (pivot) {
    case Pivot::Left: case Pivot::Center: case Pivot::Right: offset.y = (p.w - p.y + 1.0f) * 0.5f; break;
    case Pivot::BottomLeft: case Pivot::Bottom: case Pivot::BottomRight: offset.y = 1.0f + p.w; break;
    default: break;
    }
    return offset;
}

int32_t UIWidget::get_depth() { return depth; }

void UIWidget::set_depth(int32_t value) {
    if (depth == value) return;
    depth = value;
    // Depth isn't part of the vertices, so the changed flag stays down. It is the panel that must
    // redo its work for this material.
    if (IsAlive(panel)) panel->MarkMaterialAsChanged(get_material(), true);
}

ScriptRef<OrvexEngine::GameObject> UIWidget::get_cachedGameObject() {
    if (!IsAlive(cachedGameObject)) cachedGameObject = get_gameObject();
    return cachedGameObject;
}

ScriptRef<Transform> UIWidget::get_cachedTransform() {
    if (!IsAlive(cachedTransform)) cachedTransform = get_transform();
    return cachedTransform;
}

ScriptRef<UIPanel> UIWidget::get_panel() {
    // Reading this can join a panel. The result is still null or dead when the widget is disabled,
    // inactive or without a material.
    if (!IsAlive(panel)) CreatePanel();
    return panel;
}

void UIWidget::set_panel(const ScriptRef<UIPanel>& value) { panel = value; }

// Goes through get_finalAlpha, so this too can join a panel. Alphas up to 0.001 count as
// invisible.
bool UIWidget::get_isVisible() { return visibleByPanel && get_finalAlpha() > 0.001f; }

void UIWidget::MarkAsChanged() {
    changed = true;
    // While playing, the flag is enough. Outside play mode the widget is also added to its panel
    // again and its layer checked, provided it could be drawn at all.
    if (OrvexEngine::Application::get_isPlaying() || !IsAlive(panel) || !get_enabled() ||
        !get_cachedGameObject()->get_activeInHierarchy() || !IsAlive(get_material()))
        return;
    panel->AddWidget(this);
    CheckLayer();
}

void UIWidget::FlagAsChanged() { changed = true; }

void UIWidget::CreatePanel() {
    // Makes repeated calls harmless, which Update, the getters and the setters rely on. A widget
    // that already has a live panel stays there: ParentHasChanged clears the link first to move
    // it.
    if (IsAlive(panel) || !get_enabled() || !get_cachedGameObject()->get_activeInHierarchy() || !IsAlive(get_material())) return;
    panel = UIPanel::Find(get_cachedTransform(), true);
    if (!IsAlive(panel)) return;
    CheckLayer();
    panel->AddWidget(this);
    changed = true;
}

void UIWidget::CheckLayer() {
    if (!IsAlive(panel)) return;
    const int32_t panelLayer = panel->get_gameObject()->get_layer();
    if (panelLayer == get_gameObject()->get_layer()) return;
    OrvexEngine::Debug::LogWarning(
        ScriptRef<ScriptObject>("Widgets must be on the same layer as the UIPanel that manages them; the widget has been moved to the panel's layer."_s),
        ScriptRef<OrvexEngine::Object>(this));
    // The layers are equal from here on, so the warning isn't repeated until one of them changes.
    get_gameObject()->set_layer(panelLayer);
}

void UIWidget::ParentHasChanged() {
    // Without a panel there is nothing to leave, and CreatePanel will search from the new parent
    // anyway.
    if (!IsAlive(panel)) return;
    ScriptRef<UIPanel> p = UIPanel::Find(get_cachedTransform(), true);
    if (panel == p) return;
    panel->RemoveWidget(this);
    // Dropping the material also forgets the remembered texture. CreatePanel below then joins the
    // new panel only if get_material still gives a live material.
    if (!get_keepMaterial() || OrvexEngine::Application::get_isPlaying()) set_material(nullptr);
    panel = nullptr;
    CreatePanel();
}

void UIWidget::OnParentChanged() { ParentHasChanged(); }

void UIWidget::UnlinkPanel() {
    if (IsAlive(panel)) panel->RemoveWidget(this);
    panel = nullptr;
}

// Read from right to left: widget to world, then world to panel. The panel's stored matrix is used
// as it is, so it has to be current before widgets are updated.
void UIWidget::ComputeLocalToPanel(UIPanel& p) { localToPanel = p.worldToLocal * get_cachedTransform()->get_localToWorldMatrix(); }

// Returns true when the mesh was refilled or emptied, and false when what was written out before
// still holds.
bool UIWidget::UpdateGeometry(const ScriptRef<UIPanel>& p, bool forceVisible) {
    if (!IsAlive(get_material()) || !IsAlive(p)) return false;
    // Set before the alpha is read, so that get_finalAlpha uses this panel and doesn't search for
    // one.
    panel = p;
    const float final = get_finalAlpha();
    const bool visibleByAlpha = final > 0.001f;
    bool visible = forceVisible || visibleByPanel;
    bool hasMatrix = false;
    ScriptRef<Transform> t = get_cachedTransform();
    if (t->get_hasChanged()) {
        // Clearing the flag makes this branch run once per movement.
        t->set_hasChanged(false);
        // In a panel with static widgets, movement alone doesn't cause a refill.
        if (!p->widgetsAreStatic) {
            const Vector2 size = get_relativeSize();
            const Vector2 offset = get_pivotOffset();
            const Vector4 pad = get_relativePadding();
            // Opposite corners of the padded box in the widget's own space. A centred widget of
            // size 1 without padding gives (-0.5, 0.5) and (0.5, -0.5).
            const float x0 = offset.x * size.x - pad.x;
            const float y0 = offset.y * size.y + pad.y;
            const float x1 = x0 + size.x + pad.x + pad.z;
            const float y1 = y0 - size.y - pad.y - pad.w;
            ComputeLocalToPanel(*p);
            hasMatrix = true;
            const Vector3 corner0 = localToPanel.MultiplyPoint3x4(Vector3(x0, y0, 0));
            const Vector3 corner1 = localToPanel.MultiplyPoint3x4(Vector3(x1, y1, 0));
            // Compared in panel space, so a widget carried along by its panel isn't refilled. The
            // limit is a squared length and means 0.001 units. The stored corners change only when
            // it is passed, so slow drift adds up until it counts.
            if ((lastCorner0 - corner0).get_sqrMagnitude() > 0.000001f || (lastCorner1 - corner1).get_sqrMagnitude() > 0.000001f) {
                changed = true;
                lastCorner0 = corner0;
                lastCorner1 = corner1;
            }
        }
        // A widget hidden by its alpha skips the panel's visibility test, unless the forced state
        // has just changed.
        if (visibleByAlpha || lastForceVisible != forceVisible) {
            lastForceVisible = forceVisible;
            visible = forceVisible || p->IsVisible(ScriptRef<UIWidget>(this));
        }
    } else if (visibleByAlpha && lastForceVisible != forceVisible) {
        lastForceVisible = forceVisible;
        visible = p->IsVisible(ScriptRef<UIWidget>(this));
    }
    if (visible != visibleByPanel) {
        visibleByPanel = visible;
        changed = true;
    }
    // The fill has to run again for a new alpha, but not while the widget is out of view. The
    // value is remembered either way.
    if (visibleByPanel && final != lastAlpha) changed = true;
    lastAlpha = final;
    if (!changed) return false;
    // Lowered before OnFill, so a change flagged during the fill is kept for the next call.
    changed = false;
    if (get_isVisible()) {
        geometry->Clear();
        OnFill(geometry->verts, geometry->uvs, geometry->cols);
        if (geometry->get_hasVertices()) {
            const Vector2 offset = get_pivotOffset();
            const Vector2 size = get_relativeSize();
            // The matrix exists already if the movement test above needed it. Otherwise it is
            // worked out only now that there are vertices to move.
            if (!hasMatrix) ComputeLocalToPanel(*p);
            // Must come before the transform: the offset is in the widget's own space, and the
            // matrix then takes the result to panel space.
            geometry->ApplyOffset(Vector3(offset.x * size.x, offset.y * size.y, 0));
            geometry->ApplyTransform(localToPanel);
        }
        return true;
    }
    // A hidden widget reports a change once, when its old vertices are removed. After that there
    // is nothing to clear.
    if (!geometry->get_hasVertices()) return false;
    geometry->Clear();
    return true;
}

void UIWidget::WriteToBuffers(const ScriptRef<UIList<Vector3>>& v, const ScriptRef<UIList<Vector2>>& u,
                              const ScriptRef<UIList<Color32>>& c, const ScriptRef<UIList<Vector3>>& n,
                              const ScriptRef<UIList<Vector4>>& t) {
    geometry->WriteToBuffers(v, u, c, n, t);
}

void UIWidget::MakePixelPerfect() {
    using OrvexEngine::Mathf;
    ScriptRef<Transform> t = get_cachedTransform();
    const Vector3 scale = t->get_localScale();
    const int32_t width = Mathf::RoundToInt(scale.x);
    const int32_t height = Mathf::RoundToInt(scale.y);
    Vector3 position = t->get_localPosition();
    position.z = Mathf::Round(position.z);
    // The scale is the size in units, and an odd size centred on a whole number would have its
    // edges on halves. With width 5, x 10.3 becomes 10.5 and the edges fall on 8 and 13. An even
    // width, or a pivot on an edge, rounds to 10.
    position.x = width % 2 == 1 && ORVEX_FILE_ID::CentredOnX(pivot) ? Mathf::Floor(position.x) + 0.5f : Mathf::Round(position.x);
    position.y = height % 2 == 1 && ORVEX_FILE_ID::CentredOnY(pivot) ? Mathf::Ceil(position.y) - 0.5f : Mathf::Round(position.y);
    t->set_localPosition(position);
    t->set_localScale(Vector3(float(width), float(height), 1));
}

// Lower depth first. Comparing instead of subtracting can't overflow for depths far apart.
int32_t UIWidget::CompareByDepth(const ScriptRef<UIWidget>& left, const ScriptRef<UIWidget>& right) {
    if (left->depth > right->depth) return 1;
    if (left->depth < right->depth) return -1;
    return 0;
}

ScriptRef<UIList<ScriptRef<UIWidget>>> UIWidget::Raycast(const ScriptRef<OrvexEngine::GameObject>& root, Vector2 mousePos) {
    auto hits = New<UIList<ScriptRef<UIWidget>>>();
    ScriptRef<UICamera> eventCamera = UICamera::FindCameraForLayer(root->get_layer());
    // Without a camera for the root's layer the result is an empty list, not null.
    if (!IsAlive(eventCamera)) return hits;
    ScriptRef<OrvexEngine::Camera> cam = eventCamera->get_cachedCamera();
    auto widgets = root->GetComponentsInChildren<UIWidget>();
    for (int32_t i = 0; i < widgets->GetLength(); ++i) {
        ScriptRef<UIWidget> w = widgets->Get(i);
        // A distance of exactly 0 means that the point lies within the quad. Overlapping widgets
        // are all collected.
        if (UIMath::DistanceToQuad(UIMath::WidgetCorners(w), mousePos, cam) == 0.0f) hits->Add(w);
    }
    // The arguments are swapped to reverse the order, so the widget with the greatest depth comes
    // first.
    hits->Sort([](const ScriptRef<UIWidget>& a, const ScriptRef<UIWidget>& b) { return CompareByDepth(b, a); });
    return hits;
}

void UIWidget::Awake() { cachedGameObject = get_gameObject(); }

void UIWidget::OnEnable() {
    changed = true;
    if (!get_keepMaterial()) {
        // Written directly, so no panel is involved; OnDisable has already let go of the last one.
        // A subclass that doesn't keep its material has to supply it again through get_material.
        material = nullptr;
        mainTexture = nullptr;
    }
    panel = nullptr;
}

void UIWidget::Start() {
    // Comes first so that a material set up by OnStart is there when CreatePanel asks for it.
    OnStart();
    CreatePanel();
}

void UIWidget::Update() {
    // Covers cases where joining failed earlier, such as a material that arrives after Start, and
    // a panel that has been destroyed.
    if (!IsAlive(panel)) CreatePanel();
}

void UIWidget::OnDisable() {
    // Clearing a live material also takes the widget out of its panel. A kept material stays for
    // the next enabling, so the panel has to be left explicitly.
    if (!get_keepMaterial()) set_material(nullptr);
    else if (IsAlive(panel)) panel->RemoveWidget(this);
    panel = nullptr;
}

void UIWidget::OnDestroy() { UnlinkPanel(); }

}  // namespace UIToolkit

// The numbers are literals, so reordering the enum doesn't change what is registered here.
ORVEX_REGISTER(UIToolkit::UIWidget::Pivot, UIToolkit::kUIToolkitImage, "", "Pivot") {
    c.nestedIn<UIToolkit::UIWidget>()
     .constant("TopLeft", 0).constant("Top", 1).constant("TopRight", 2).constant("Left", 3).constant("Center", 4)
     .constant("Right", 5).constant("BottomLeft", 6).constant("Bottom", 7).constant("BottomRight", 8);
}
ORVEX_REGISTER(UIToolkit::UIWidget, UIToolkit::kUIToolkitImage, "", "UIWidget") {
    using OrvexEngine::SerializeField;
    // The attribute applies to the field named just before it. Material, texture, colour, pivot
    // and depth are marked for saving, while the panel link, mesh, matrix and last-seen values are
    // worked out again at run time.
    c.field(ORVEX_FIELD(Protected, material)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, mainTexture)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, color)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, pivot)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, depth)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Protected, cachedGameObject)).field(ORVEX_FIELD(Protected, cachedTransform))
     .field(ORVEX_FIELD(Protected, panel)).field(ORVEX_FIELD(Protected, geometry)).field(ORVEX_FIELD(Protected, changed))
     .field(ORVEX_FIELD(Protected, localToPanel)).field(ORVEX_FIELD(Protected, visibleByPanel))
     .field(ORVEX_FIELD(Protected, lastAlpha)).field(ORVEX_FIELD(Protected, lastForceVisible))
     .field(ORVEX_FIELD(Protected, lastCorner0)).field(ORVEX_FIELD(Protected, lastCorner1))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnFill), {"verts", "uvs", "cols"}).method(ORVEX_METHOD(Public, OnStart))
     .method(ORVEX_METHOD(Public, get_pixelPerfectAfterResize)).method(ORVEX_METHOD(Public, get_keepMaterial))
     .method(ORVEX_METHOD(Public, get_border)).method(ORVEX_METHOD(Public, get_relativePadding))
     .method(ORVEX_METHOD(Public, get_relativeSize)).method(ORVEX_METHOD(Public, MakePixelPerfect))
     .method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, MarkAsChanged))
     .method(ORVEX_METHOD(Public, set_mainTexture), {"value"}).method(ORVEX_METHOD(Public, get_mainTexture))
     .method(ORVEX_METHOD(Public, set_material), {"value"}).method(ORVEX_METHOD(Public, get_material))
     .method(ORVEX_METHOD(Public, get_color)).method(ORVEX_METHOD(Public, set_color), {"value"})
     .method(ORVEX_METHOD(Public, get_alpha)).method(ORVEX_METHOD(Public, set_alpha), {"value"})
     .method(ORVEX_METHOD(Public, get_finalAlpha))
     .method(ORVEX_METHOD(Public, get_pivot)).method(ORVEX_METHOD(Public, set_pivot), {"value"})
     .method(ORVEX_METHOD(Public, get_pivotOffset))
     .method(ORVEX_METHOD(Public, get_depth)).method(ORVEX_METHOD(Public, set_depth), {"value"})
     .method(ORVEX_METHOD(Public, get_cachedGameObject)).method(ORVEX_METHOD(Public, get_cachedTransform))
     .method(ORVEX_METHOD(Public, get_panel)).method(ORVEX_METHOD(Public, set_panel), {"value"})
     .method(ORVEX_METHOD(Public, get_isVisible)).method(ORVEX_METHOD(Public, FlagAsChanged))
     .method(ORVEX_METHOD(Public, CreatePanel)).method(ORVEX_METHOD(Public, CheckLayer))
     .method(ORVEX_METHOD(Public, ParentHasChanged)).method(ORVEX_METHOD(Public, OnParentChanged))
     .method(ORVEX_METHOD(Public, UpdateGeometry), {"p", "forceVisible"})
     .method(ORVEX_METHOD(Public, WriteToBuffers), {"v", "u", "c", "n", "t"})
     .method(ORVEX_STATIC_METHOD(Public, CompareByDepth), {"left", "right"})
     .method(ORVEX_STATIC_METHOD(Public, Raycast), {"root", "mousePos"})
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnDestroy));
}
