// A camera's render-loop object: the visible nodes of one render turned into opaque and
// transparent render objects, one per material slot, handed to the camera's rendering path.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"

class BaseRenderer;
class BatchRenderer;
class Camera;
struct ChannelBindingSet;
class Material;
class RenderTexture;
class Shader;
struct CullResults;
struct VisibleNode;

struct RenderObjectData {
    Material* material = nullptr;
    int16_t queue = 0;
    int16_t subsetIndex = 0;
    int16_t subShaderIndex = -1;
    int16_t materialIndex = 0;
    int16_t lightmapIndex = 255;
    int32_t staticBatchIndex = 0;
    float sortDistance = 0.0f;
    int32_t sortingKey = 0;
    const VisibleNode* visibleNode = nullptr;
    Shader* shader = nullptr;
    float viewDepth = 0.0f;
    // The material's and the shader's IDs: scripts run between the opaque and the transparent
    // draws may destroy either.
    int32_t materialID = 0;
    int32_t shaderID = 0;
};

using RenderObjectList = std::vector<RenderObjectData>;
constexpr int kOpaqueQueueEnd = 2501;
constexpr int kTransparentQueueEnd = 5000;
constexpr int kMaxTemporaryBuffers = 8;

class RenderLoopContext {
public:
    explicit RenderLoopContext(Camera& camera) : m_Camera(camera) {}

    void Prepare(bool hasReplacement);
    void AddTemporaryBuffer(RenderTexture* texture);
    void ReleaseTemporaryBuffers();
    // Runs the camera's after-opaque (1) or final (0) image filters into `destination` (null: the
    // back buffer). False when a filter's script destroyed the camera, and this context with it.
    bool RunImageEffectStage(RenderTexture* destination, int stage);

    Camera& m_Camera;
    CullResults* m_CullResults = nullptr;
    Matrix4x4f m_WorldToCamera;
    Rectf m_CurrentTargetRect;
    Vector3f m_CameraPosition;
    bool m_SortByViewDepth = false;
    bool m_HasReplacementShader = false;
    int m_QueueStart = 0;
    int m_QueueEnd = kOpaqueQueueEnd;
    RenderObjectList m_Objects[2];
    // By ID: a script run before they go back may have destroyed them.
    PPtr<RenderTexture> m_TemporaryBuffers[kMaxTemporaryBuffers];
    int m_TemporaryBufferCount = 0;
};

// Walks the render manager's renderables of a loop's queue range once each, in queue order.
class RenderablesCursor {
public:
    explicit RenderablesCursor(int start);
    // Invokes those not yet invoked up to and including `queue`.
    void InvokeThrough(int queue);

private:
    RenderManager::Renderables::const_iterator m_Next;
};

// The scene render of one culled camera: lists, the opaque pass, the skybox, the transparent pass.
void RenderSceneObjects(RenderLoopContext& context, int renderingPath, CullResults& results);
// Draws the node's subset at once, with its own world matrix.
void DrawRenderObjectDirect(BaseRenderer& renderer, const VisibleNode& node, int subset, const ChannelBindingSet& channels);
// Into the batcher; an intermediate renderer, which draws itself, goes at once.
void DrawRenderObjectBatched(BatchRenderer& batch, const VisibleNode& node, int subset, const ChannelBindingSet& channels);
// The inverse scale and level-of-detail fade of the next draw.
void SetupLODFade(float fade, float inverseScale);
