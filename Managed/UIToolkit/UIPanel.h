// Collects the widgets below it and batches them by material into draw calls, once per frame in
// the late update, rebuilding only the batches whose material changed; clips and culls its
// contents to a rectangle.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIDrawCall.h"
#include "Managed/UIToolkit/UIList.h"

namespace OrvexEngine { class Camera; class GameObject; class Material; class Transform; }

namespace UIToolkit {

class UIWidget;

class UIPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIPanel);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Vector4 = OrvexEngine::Vector4;
    using Color32 = OrvexEngine::Color32;
    using Clipping = UIDrawCall::Clipping;

    enum class DebugInfo : int32_t { None = 0, Gizmos = 1, Geometry = 2 };

    void ctor();

    float get_alpha();
    void set_alpha(float value);
    void SetAlphaRecursive(float val, bool rebuildList);
    DebugInfo get_debugInfo();
    void set_debugInfo(DebugInfo value);
    Clipping get_clipping();
    void set_clipping(Clipping value);
    Vector4 get_clipRange();
    void set_clipRange(Vector4 value);
    Vector2 get_clipSoftness();
    void set_clipSoftness(Vector2 value);
    ScriptRef<UIList<ScriptRef<UIWidget>>> get_widgets();
    ScriptRef<UIList<ScriptRef<UIDrawCall>>> get_drawCalls();
    ScriptRef<OrvexEngine::GameObject> get_cachedGameObject();
    ScriptRef<OrvexEngine::Transform> get_cachedTransform();

    bool IsVisible(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    bool IsVisible(Vector3 worldPos);
    bool IsVisible(const ScriptRef<UIWidget>& w);
    void MarkMaterialAsChanged(const ScriptRef<OrvexEngine::Material>& mat, bool sort);
    void AddWidget(const ScriptRef<UIWidget>& w);
    void RemoveWidget(const ScriptRef<UIWidget>& w);
    void Refresh();
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max);
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max, float extraHalfHeight);
    bool ConstrainTargetToBounds(const ScriptRef<OrvexEngine::Transform>& target, OrvexEngine::Bounds& targetBounds, bool immediate);
    bool ConstrainTargetToBounds(const ScriptRef<OrvexEngine::Transform>& target, bool immediate);

    static void SetChildLayer(const ScriptRef<OrvexEngine::Transform>& t, int32_t layer);
    static ScriptRef<UIPanel> Find(const ScriptRef<OrvexEngine::Transform>& trans, bool createIfMissing);
    static ScriptRef<UIPanel> Find(const ScriptRef<OrvexEngine::Transform>& trans);

    void Awake();
    void Start();
    void OnEnable();
    void OnDisable();
    void LateUpdate();

    // Called in every late update in which at least one batch changed.
    ScriptRef<System::Action<>> onChange;

private:
    ScriptRef<UIList<ScriptRef<UIWidget>>> widgets;
    ScriptRef<UIList<ScriptRef<OrvexEngine::Material>>> changedMaterials;
    ScriptRef<UIList<ScriptRef<UIDrawCall>>> drawCalls;
    ScriptRef<UIList<Vector3>> verts;
    ScriptRef<UIList<Vector3>> norms;
    ScriptRef<UIList<Vector4>> tans;
    ScriptRef<UIList<Vector2>> uvs;
    ScriptRef<UIList<Color32>> cols;
    ScriptRef<OrvexEngine::GameObject> cachedGameObject;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<OrvexEngine::Camera> camera;
    ScriptRef<ScriptArrayOf<ScriptRef<UIPanel>>> childPanels;

public:
    // Batches carry normals and tangents.
    bool generateNormals;
    // Draw calls draw a depth-only pass first (only while not clipping).
    bool depthPass;
    // Widgets skip the movement test.
    bool widgetsAreStatic;
    // Widgets are never forced visible.
    bool cullWhileDragging;
    // The transform's, refreshed once per update.
    OrvexEngine::Matrix4x4 worldToLocal;

private:
    // The settings saved with scenes and prefabs, with the four public flags above.
    float alpha;
    DebugInfo debugInfo;
    Clipping clipping;
    Vector4 clipRange;
    Vector2 clipSoftness;

    int32_t layer;
    bool depthChanged;
    // The widget list lost or gained a widget since the late update's pass began.
    bool widgetsMoved;
    float cullTime;
    float updateTime;
    float matrixTime;
    Vector2 clipMin;
    Vector2 clipMax;

    void MarkDrawCallMaterialsChanged();
    void AddChangedMaterial(const ScriptRef<OrvexEngine::Material>& mat);
    void UpdateTransformMatrix();
    void UpdateDrawCalls();
    void Fill(const ScriptRef<OrvexEngine::Material>& mat);
    ScriptRef<UIDrawCall> GetDrawCall(const ScriptRef<OrvexEngine::Material>& mat, bool createIfMissing);
    // The event camera's for the layer, else the first camera that draws it.
    static ScriptRef<OrvexEngine::Camera> FindCameraForLayer(int32_t layer);
    // A zero width or height becomes the pixel size of the camera that draws the panel (the
    // screen's without one), so culling and the draw calls' clipping agree.
    Vector2 ClipSize(Vector2 size);
};

}  // namespace UIToolkit
