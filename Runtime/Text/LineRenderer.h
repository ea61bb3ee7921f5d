// Draws a polyline as a flat strip that faces the camera drawing it; width and colour change
// linearly from the first position to the last. The strip is rebuilt on every draw.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Shaders/Renderer.h"

struct TextVertex;

// The most positions a line holds: its strip of two vertices each stays a single draw.
constexpr int kMaxLineRendererPositions = 32768;

// The camera that draws now, as world-to-camera and camera-to-world matrices; false while no
// camera draws. Installed by the cameras.
using CurrentCameraMatrices = bool (*)(Matrix4x4f& worldToCamera, Matrix4x4f& cameraToWorld);
void SetCurrentCameraMatrices(CurrentCameraMatrices source);

struct LineParameters {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    ColorRGBA32 startColor;
    ColorRGBA32 endColor;

    static const char* GetTypeString() { return "LineParameters"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class LineRenderer : public Renderer {
public:
    explicit LineRenderer(MemoryLabel label);

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassLineRenderer; }
    void UpdateTransformInfo() override;
    void RefreshSceneNode() override;
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;

    void SetVertexCount(int count);
    void SetPosition(int index, const Vector3f& position);
    void SetWidth(float start, float end);
    // Colours as four floats each, packed to bytes.
    void SetColors(const float start[4], const float end[4]);
    void SetUseWorldSpace(bool worldSpace) { m_UseWorldSpace = worldSpace; }

    const std::vector<Vector3f>& GetPositions() const { return m_Positions; }
    const LineParameters& GetParameters() const { return m_Parameters; }
    bool GetUseWorldSpace() const { return m_UseWorldSpace; }
    // Writes the strip of the world positions as `worldToCamera` sees it: 2 x count vertices.
    void BuildStrip(const Matrix4x4f& worldToCamera, TextVertex* out);
    // Draws the strip through the device's dynamic vertex buffer for that camera.
    void DrawStrip(const Matrix4x4f& worldToCamera, const Matrix4x4f& cameraToWorld, const ChannelBindingSet& channels);

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(LineRenderer)

private:
    void GatherWorldPositions(std::vector<Vector3f>& out);

    bool m_UseWorldSpace = true;
    LineParameters m_Parameters;
    std::vector<Vector3f> m_Positions;
};
