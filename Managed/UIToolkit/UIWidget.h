// The base of everything the toolkit draws: material, colour, pivot and depth, the link to the
// nearest panel, and geometry that the subclass refills only when something visible changed.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIList.h"

namespace OrvexEngine { class GameObject; class Material; class Texture; class Transform; }

namespace UIToolkit {

class UIPanel;
class UIWidgetGeometry;

class UIWidget : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIWidget);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Vector4 = OrvexEngine::Vector4;
    using Color = OrvexEngine::Color;
    using Color32 = OrvexEngine::Color32;

    enum class Pivot : int32_t { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

    void ctor();

    // What subclasses supply: quads in the unit box scaled by relativeSize, one uv and one colour
    // per vertex, four vertices a quad.
    virtual void OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                        const ScriptRef<UIList<Color32>>& cols);
    virtual void OnStart();
    virtual bool get_pixelPerfectAfterResize();
    virtual bool get_keepMaterial();
    virtual Vector4 get_border();
    // (left, top, right, bottom) in units of the relative size.
    virtual Vector4 get_relativePadding();
    virtual Vector2 get_relativeSize();
    virtual void MakePixelPerfect();
    virtual void Update();
    virtual void OnEnable();
    virtual void Awake();
    virtual void MarkAsChanged();
    virtual void set_mainTexture(const ScriptRef<OrvexEngine::Texture>& value);
    virtual ScriptRef<OrvexEngine::Texture> get_mainTexture();
    virtual void set_material(const ScriptRef<OrvexEngine::Material>& value);
    virtual ScriptRef<OrvexEngine::Material> get_material();

    Color get_color();
    void set_color(Color value);
    float get_alpha();
    void set_alpha(float value);
    float get_finalAlpha();
    Pivot get_pivot();
    void set_pivot(Pivot value);
    Vector2 get_pivotOffset();
    int32_t get_depth();
    void set_depth(int32_t value);
    ScriptRef<OrvexEngine::GameObject> get_cachedGameObject();
    ScriptRef<OrvexEngine::Transform> get_cachedTransform();
    ScriptRef<UIPanel> get_panel();
    void set_panel(const ScriptRef<UIPanel>& value);
    bool get_isVisible();
    ScriptRef<UIWidgetGeometry> get_geometry() { return geometry; }

    void FlagAsChanged();
    void CreatePanel();
    void CheckLayer();
    void ParentHasChanged();
    // The same, as a message by name.
    void OnParentChanged();
    // Whether the panel must rebuild the batch of this widget's material.
    bool UpdateGeometry(const ScriptRef<UIPanel>& p, bool forceVisible);
    void WriteToBuffers(const ScriptRef<UIList<Vector3>>& v, const ScriptRef<UIList<Vector2>>& u,
                        const ScriptRef<UIList<Color32>>& c, const ScriptRef<UIList<Vector3>>& n,
                        const ScriptRef<UIList<Vector4>>& t);

    static int32_t CompareByDepth(const ScriptRef<UIWidget>& left, const ScriptRef<UIWidget>& right);
    // The widgets under the root that the point on screen hits, highest depth first.
    static ScriptRef<UIList<ScriptRef<UIWidget>>> Raycast(const ScriptRef<OrvexEngine::GameObject>& root, Vector2 mousePos);

    void Start();
    void OnDisable();
    void OnDestroy();

protected:
    // The settings saved with scenes and prefabs.
    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<OrvexEngine::Texture> mainTexture;
    Color color;
    Pivot pivot;
    int32_t depth;

    ScriptRef<OrvexEngine::GameObject> cachedGameObject;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<UIPanel> panel;
    ScriptRef<UIWidgetGeometry> geometry;
    bool changed;
    OrvexEngine::Matrix4x4 localToPanel;
    bool visibleByPanel;
    float lastAlpha;
    bool lastForceVisible;
    Vector3 lastCorner0;
    Vector3 lastCorner1;

private:
    void UnlinkPanel();
    void ComputeLocalToPanel(UIPanel& p);
};

}  // namespace UIToolkit
