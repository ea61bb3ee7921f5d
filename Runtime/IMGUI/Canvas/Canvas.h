// The root of a hierarchy of UI renderers: keeps their render records, has them batched into one
// mesh and draws it as a screen overlay after the cameras (render mode 0) or through the cameras
// (render mode 1). A canvas below another is drawn as part of it, at the place of its record.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/IMGUI/Canvas/CanvasBatcher.h"
#include "Runtime/IMGUI/Canvas/CanvasRenderData.h"

class Camera;

namespace UI {

enum CanvasRenderMode { kRenderModeOverlay = 0, kRenderModeCameras = 1 };

class Canvas : public Behaviour {
public:
    explicit Canvas(MemoryLabel label);
    ~Canvas() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    int GetClassID() const override { return kClassCanvas; }
    uint32_t GetSupportedMessages() override { return kTransformChangedMessage; }
    void AddToManager() override;
    void RemoveFromManager() override;
    void OnTransformChanged(int mask);

    int GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(int mode) { m_RenderMode = mode; }
    float GetAlpha() const { return m_Alpha; }
    // Kept in [0, 1].
    void SetAlpha(float alpha);
    void SetNormals(bool normals) { m_Normals = normals; }
    void SetPositionUVs(bool positionUVs) { m_PositionUVs = positionUVs; }
    float GetScaleFactor() const { return m_ScaleFactor; }
    // At least 0.001.
    void SetScaleFactor(float scale);
    float GetSortKey() const { return m_SortKey; }
    Canvas* GetParentCanvas() const { return m_ParentCanvas; }
    const std::vector<Canvas*>& GetChildCanvases() const { return m_ChildCanvases; }
    float GetEffectiveAlpha() const;

    CanvasRenderData& GetRenderData() { return m_RenderData; }
    const CanvasBatchOutput& GetBatches() const { return m_Batches; }

    // Whether there is anything to draw; rebuilds records and batches as needed.
    bool Prepare();
    void DrawCanvas();
    void SubmitToCameras(Camera* camera);
    void UpdateCanvasRect();

    // The canvases without a parent canvas, in descending sort key.
    static const std::vector<Canvas*>& GetRootCanvases();
    // The player loop's three canvas steps.
    static void UpdateRootCanvasRects();
    static void SubmitRootCanvasesToCameras();
    static void DrawOverlayCanvases();

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Canvas)

private:
    void UpdateParent();
    void RebuildRecords();
    void AppendNestedCanvasRecord(Canvas& child);
    void DrawBatch(size_t index);
    Transform* GetTransform();

    int m_RenderMode = kRenderModeCameras;
    PPtr<Camera> m_Camera;
    float m_Alpha = 1.0f;
    bool m_Normals = false;
    bool m_PositionUVs = false;
    Matrix4x4f m_Projection;  // recomputed before every use
    CanvasRenderData m_RenderData;
    CanvasBatchOutput m_Batches;
    Canvas* m_ParentCanvas = nullptr;
    float m_SortKey = 0.0f;
    float m_ScaleFactor = 1.0f;
    bool m_PixelPerfect = true;
    std::vector<Canvas*> m_ChildCanvases;
};

}  // namespace UI
