// The quads a widget's subclass produced, in widget space and again in its panel's space, so a
// batch rebuild copies unchanged widgets without refilling or transforming them.
#pragma once
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIList.h"

namespace UIToolkit {

class UIWidgetGeometry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UIWidgetGeometry);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Vector4 = OrvexEngine::Vector4;
    using Color32 = OrvexEngine::Color32;

    ScriptRef<UIList<Vector3>> verts;
    ScriptRef<UIList<Vector2>> uvs;
    ScriptRef<UIList<Color32>> cols;
    ScriptRef<UIList<Vector3>> panelVerts;
    Vector3 panelNormal;
    Vector4 panelTangent;

    void ctor();
    bool get_hasVertices();
    bool get_hasTransformed();
    // Every count to 0; the storage stays.
    void Clear();
    void ApplyOffset(Vector3 offset);
    void ApplyTransform(OrvexEngine::Matrix4x4 widgetToPanel);
    // Normals and tangents are written only when both lists are given.
    void WriteToBuffers(const ScriptRef<UIList<Vector3>>& v, const ScriptRef<UIList<Vector2>>& u,
                        const ScriptRef<UIList<Color32>>& c, const ScriptRef<UIList<Vector3>>& n,
                        const ScriptRef<UIList<Vector4>>& t);
};

}  // namespace UIToolkit
