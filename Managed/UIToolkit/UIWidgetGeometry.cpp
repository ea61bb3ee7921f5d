/*
 * Holds parallel lists of vertices, uvs and colours, plus a second vertex list and one shared
 * normal and tangent in panel space. The order is fill, ApplyOffset, ApplyTransform, then
 * WriteToBuffers, which appends the transformed copy to the caller's lists and can be repeated
 * until the geometry changes.
 */
#include "Managed/UIToolkit/UIWidgetGeometry.h"

namespace UIToolkit {

void UIWidgetGeometry::ctor() {
    verts = New<UIList<Vector3>>();
    uvs = New<UIList<Vector2>>();
    cols = New<UIList<Color32>>();
    panelVerts = New<UIList<Vector3>>();
}

bool UIWidgetGeometry::get_hasVertices() { return verts->size > 0; }

// Compares counts, not positions: 8 vertices refilled over 4 transformed ones give false, but an
// equal count passes, so a refill or offset needs a new ApplyTransform.
bool UIWidgetGeometry::get_hasTransformed() {
    return panelVerts && panelVerts->size > 0 && panelVerts->size == verts->size;
}

void UIWidgetGeometry::Clear() {
    verts->Clear();
    uvs->Clear();
    cols->Clear();
    panelVerts->Clear();
}

// Shifts the widget-space vertices in place, so a second call adds to the first. The panel copy is
// untouched.
void UIWidgetGeometry::ApplyOffset(Vector3 offset) {
    UIList<Vector3>& v = *verts;
    for (int32_t i = 0; i < v.size; ++i) v[i] = v[i] + offset;
}

void UIWidgetGeometry::ApplyTransform(OrvexEngine::Matrix4x4 widgetToPanel) {
    panelVerts->Clear();
    if (verts->size == 0) return;
    UIList<Vector3>& v = *verts;
    for (int32_t i = 0; i < v.size; ++i) panelVerts->Add(widgetToPanel.MultiplyPoint3x4(v[i]));
    // One normal and one tangent serve every vertex, since the widget is flat.
    panelNormal = widgetToPanel.MultiplyVector(Vector3::get_back()).get_normalized();
    const Vector3 tangent = widgetToPanel.MultiplyVector(Vector3::get_right()).get_normalized();
    panelTangent = Vector4(tangent.x, tangent.y, tangent.z, -1);
}

void UIWidgetGeometry::WriteToBuffers(const ScriptRef<UIList<Vector3>>& v, const ScriptRef<UIList<Vector2>>& u,
                                      const ScriptRef<UIList<Color32>>& c, const ScriptRef<UIList<Vector3>>& n,
                                      const ScriptRef<UIList<Vector4>>& t) {
    if (!panelVerts || panelVerts->size == 0) return;
    const bool withNormals = n && t;
    UIList<Vector3>& positions = *panelVerts;
    for (int32_t i = 0; i < positions.size; ++i) {
        v->Add(positions[i]);
        // The panel vertex index also picks the uv and colour, so both lists must hold one item
        // per vertex.
        u->Add((*uvs)[i]);
        c->Add((*cols)[i]);
        if (!withNormals) continue;
        n->Add(panelNormal);
        t->Add(panelTangent);
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIWidgetGeometry, UIToolkit::kUIToolkitImage, "", "UIWidgetGeometry") {
    c.field(ORVEX_FIELD(Public, verts)).field(ORVEX_FIELD(Public, uvs)).field(ORVEX_FIELD(Public, cols))
     .field(ORVEX_FIELD(Public, panelVerts)).field(ORVEX_FIELD(Public, panelNormal)).field(ORVEX_FIELD(Public, panelTangent))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_hasVertices)).method(ORVEX_METHOD(Public, get_hasTransformed))
     .method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, ApplyOffset), {"pivotOffset"})
     .method(ORVEX_METHOD(Public, ApplyTransform), {"widgetToPanel"})
     .method(ORVEX_METHOD(Public, WriteToBuffers), {"v", "u", "c", "n", "t"});
}
