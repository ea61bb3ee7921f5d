/*
 * Turns the visible nodes of one culled camera into render objects, one per drawable material
 * slot, and runs them through the camera's rendering path. RenderSceneObjects drives it: it stores
 * the cull results, calls Prepare, lists the objects, then draws opaque objects, skybox,
 * after-opaque filters and transparent objects in that order. The records point into the cull
 * results' node vector, which therefore must not be moved until the transparent loop is done. The
 * filters can run scripts that destroy things, so what was gathered before them is checked again
 * after. The cursor, the draw helpers and SetupLODFade serve the rendering loops.
 */
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/CameraUtility.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"
#include "Runtime/Camera/RenderLoops/PrePassRenderLoop.h"
#include "Runtime/Camera/RenderLoops/ReplacementRendering.h"
#include "Runtime/Camera/RenderLoops/VertexLitRenderLoop.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Inclusive: queue 2500 goes into the opaque list and 2501 into the transparent one, in step with
// kOpaqueQueueEnd, which is the exclusive end 2501.
constexpr int kOpaqueQueueLimit = 2500;

// An exponent field of all ones means infinity or NaN, so testing the bits rejects both at once.
bool IsFiniteFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return (bits & 0x7F800000u) != 0x7F800000u;
}

// A missing shader, or one without a runtime shader, counts as ordinary geometry. A sub-shader
// index of zero or more asks for that sub-shader's queue, and -1 for the shader's own.
int ShaderQueue(Shader* shader, int subShader) {
    Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr) return Quillet::kQueueGeometry;
    return subShader >= 0 ? runtime->GetSubShaderQueue(subShader) : runtime->GetRenderQueue();
}

// The material last listed and what its draws take from it: the shader drawn with, the replacement
// sub-shader and the queue. Neighbouring renderers mostly share a material, and nothing is destroyed
// while the list is built, so one lookup serves a run of them.
struct MaterialLookup {
    // Needed because an empty slot may have ID 0, which equals the initial instanceID; without the
    // flag such a slot, coming first, would look resolved and miss the default material.
    bool valid = false;
    int instanceID = 0;
    Material* material = nullptr;
    Shader* drawShader = nullptr;
    int subShader = -1;
    int queue = 0;

    // When not even a default material exists, this returns early and drawShader, subShader and
    // queue keep the values of the previous material. Callers must test `material` before they
    // read the others.
    void Resolve(PPtr<Material> reference, const RenderLoopContext& context) {
        if (valid && reference.GetInstanceID() == instanceID) return;
        valid = true;
        instanceID = reference.GetInstanceID();
        material = reference.Get();
        if (material == nullptr) material = Material::GetDefault();
        if (material == nullptr) return;
        Shader* shader = material->GetShader();
        const CullResults& results = *context.m_CullResults;
        drawShader = context.m_HasReplacementShader ? results.replacementShader : shader;
        subShader = context.m_HasReplacementShader
                        ? ChooseReplacementSubShader(*drawShader, results.replacementTagID, results.replacementTagEmpty, shader)
                        : -1;
        // A custom queue of zero or more on the material overrides the shader's; a negative one
        // defers to it.
        queue = material->GetCustomRenderQueue() >= 0 ? material->GetCustomRenderQueue() : ShaderQueue(drawShader, subShader);
    }
};

// Adds an object for each slot that has a material and, under a replacement shader, a matching
// sub-shader. A larger sort distance means nearer: in perspective, objects 3 and 5 units away get
// -9 and -25. The sorting fudge is subtracted, so a fudge of 10 turns the -9 into -19 and the
// object sorts as if it were farther off.
void AppendRenderObjects(RenderLoopContext& context, const VisibleNode& node, MaterialLookup& lookup) {
    // An infinite or NaN inverse scale, such as one over a zero scale, drops the node with all its
    // slots.
    if (!IsFiniteFloat(node.inverseScale)) return;
    BaseRenderer& renderer = *node.renderer;
    const Vector3f& center = node.worldAABB.m_Center;
    const Matrix4x4f& view = context.m_WorldToCamera;
    // The third row of the view matrix gives the view-space z of the bounds' centre. It is
    // negative in front of the camera, hence the minus sign when viewDepth is stored.
    const float t = view.Get(2, 0) * center.x + view.Get(2, 1) * center.y + view.Get(2, 2) * center.z + view.Get(2, 3);
    const float distance = context.m_SortByViewDepth ? t : -SqrMagnitude(center - context.m_CameraPosition);
    const float v = distance - renderer.GetSortingFudge();
    // A filled draw record holds what the first material's draw reads of the renderer.
    const DrawRecord& record = node.draw;
    const bool recorded = IsDrawRecordFilled(record);
    const int materialCount = recorded ? record.materialCount : renderer.GetMaterialCount();
    for (int i = 0; i < materialCount; ++i) {
        // The draw record covers the material and subset of slot 0; for later slots the renderer
        // is asked. The static batch index in the record holds for every slot.
        const bool first = recorded && i == 0;
        lookup.Resolve(first ? PPtr<Material>(record.firstMaterial) : renderer.GetMaterial(i), context);
        Material* material = lookup.material;
        if (material == nullptr) continue;
        const int subShader = lookup.subShader;
        // Under a replacement shader a slot without a matching sub-shader is not drawn. Without
        // one, -1 is normal here and leaves the choice to the rendering loop.
        if (context.m_HasReplacementShader && subShader < 0) continue;
        const int queue = lookup.queue;
        Shader* drawShader = lookup.drawShader;
        RenderObjectData object;
        object.material = material;
        object.queue = int16_t(queue);
        object.subsetIndex = int16_t(first ? record.subsetIndex : renderer.GetSubsetIndex(i));
        object.subShaderIndex = int16_t(subShader);
        object.materialIndex = int16_t(i);
        // Negative indices all become 255, the record's default, so objects without a lightmap
        // compare equal when sorted and grouped.
        object.lightmapIndex = int16_t(node.lightmapIndex < 0 ? 255 : node.lightmapIndex);
        object.staticBatchIndex = recorded ? record.staticBatchIndex : renderer.GetStaticBatchIndex();
        object.sortDistance = v;
        object.viewDepth = -t;
        object.visibleNode = &node;
        object.shader = drawShader;
        // The IDs are read while both objects are known to be alive; after the filters the raw
        // pointers may dangle, and the IDs are what can still be looked up. A shader ID of 0
        // records that there was no shader.
        object.materialID = material->GetInstanceID();
        object.shaderID = drawShader != nullptr ? drawShader->GetInstanceID() : 0;
        object.sortingKey = int32_t(node.sortingKey);
        context.m_Objects[queue <= kOpaqueQueueLimit ? 0 : 1].push_back(object);
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Takes the camera's state once for the whole render, so it must run before objects are listed.
// Resetting the buffer count gives nothing back: ReleaseTemporaryBuffers has to come before the
// next Prepare.
void RenderLoopContext::Prepare(bool hasReplacement) {
    m_WorldToCamera = m_Camera.GetWorldToCameraMatrix();
    m_CurrentTargetRect = m_Camera.GetCurrentTargetRect();
    m_CameraPosition = m_Camera.GetPosition();
    m_SortByViewDepth = m_Camera.GetOrthographic();
    m_HasReplacementShader = hasReplacement;
    m_Objects[0].clear();
    m_Objects[1].clear();
    m_TemporaryBufferCount = 0;
}

// Holds up to kMaxTemporaryBuffers entries. A further texture is not recorded and so would not be
// given back by ReleaseTemporaryBuffers.
void RenderLoopContext::AddTemporaryBuffer(RenderTexture* texture) {
    if (m_TemporaryBufferCount < kMaxTemporaryBuffers) m_TemporaryBuffers[m_TemporaryBufferCount++] = texture;
}

// The count drops to zero even when there is no buffer manager, so a second call does nothing.
void RenderLoopContext::ReleaseTemporaryBuffers() {
    if (RenderBufferManager* buffers = GetRenderBufferManagerPtr())
        for (int i = 0; i < m_TemporaryBufferCount; ++i) buffers->ReleaseTempBuffer(m_TemporaryBuffers[i].Get());
    m_TemporaryBufferCount = 0;
}

// Works in three steps: a camera drawing straight first has its image copied into the chain's
// source, then the filters run, and after the opaque stage of any other camera the filtered result
// is bound as the target for the transparent objects.
bool RenderLoopContext::RunImageEffectStage(RenderTexture* destination, int stage) {
    Camera& camera = m_Camera;
    ImageFilters& filters = camera.GetImageFilters();
    const bool needsDepth = camera.NeedsDepthIntermediate();
    // The chain's targets were taken as the render was set up: for filters listed then, even if
    // a script has removed them since.
    const bool straight = filters.GetFirstTarget() != nullptr && camera.DrawsStraightThisFrame();
    if (straight) {
        // The chain starts from what the back buffer holds inside the camera's rectangle.
        RenderTexture* source = stage == kImageFilterStageAfterOpaque ? filters.GetFirstTarget()
                                                                      : filters.GetResultTarget(needsDepth, true);
        if (source != nullptr && (source->IsCreated() || source->Create())) {
            const RectInt& r = camera.GetFramePixelRect();
            // The copy is cut to what the source can hold: a 1280x720 rectangle with a 1024x720
            // source copies 1024x720.
            const int width = std::min(r.width, source->GetDataWidth()), height = std::min(r.height, source->GetDataHeight());
            GetGfxDevice().GrabIntoRenderTexture(source->GetColorSurface(), source->GetDepthSurface(), r.x, r.y, width, height);
        }
    }
    // Must exist before the filters run. `filters` comes from the camera and this context goes
    // with it, so after DoRender nothing of either may be touched until Gone has been asked.
    const ObjectDestroyWatch owner(camera);
    filters.DoRender(destination, needsDepth, stage, straight, camera.UsesHDRThisFrame(), camera);
    if (owner.Gone()) return false;
    if (stage != kImageFilterStageAfterOpaque || straight) return true;
    RenderTexture* result = filters.GetResultTarget(needsDepth, false);
    if (result == nullptr || filters.GetAfterOpaqueFilters().empty()) return true;
    // A chain whose image a script destroyed midway never drew into this target: it is made
    // here, as an activation makes it, or the device is handed a framebuffer of no surface.
    if (!result->IsCreated() && !result->Create()) return true;
    // The transparent objects draw over the filtered image with the scene's depth.
    RenderSurfaceBase* color = result->GetColorSurface();
    RenderTexture* first = filters.GetFirstTarget();
    RenderSurfaceBase* depth = first != nullptr ? first->GetDepthSurface() : result->GetDepthSurface();
    RenderTexture::SetRenderTargets(1, &color, depth, result, 0, -1, 0);
    // The camera is set up again because the target has just changed.
    camera.SetupRender(kRenderFlagSecondaryTarget);
    return true;
}

// Starts at the first renderable whose queue is `start` or higher, so the transparent loop skips
// those the opaque loop covered.
RenderablesCursor::RenderablesCursor(int start) : m_Next(GetRenderManager().GetRenderables().lower_bound(start)) {}

// The position only moves forward, so a lower queue than before invokes nothing. With renderables
// at 1000, 2000 and 3000, going through 1500 and then 2000 invokes the first and then the second.
// The iterator is kept between calls, so the entry it stands on must not be erased while a loop
// runs.
void RenderablesCursor::InvokeThrough(int queue) {
    const RenderManager::Renderables& all = GetRenderManager().GetRenderables();
    for (; m_Next != all.end() && m_Next->first <= queue; ++m_Next) m_Next->second->RenderRenderable();
}

// Bypasses the batcher: a caller with draws pending there must flush them first to keep the order.
void DrawRenderObjectDirect(BaseRenderer& renderer, const VisibleNode& node, int subset, const ChannelBindingSet& channels) {
    GetGfxDevice().SetWorldMatrixAndTransformType(node.worldMatrix.m_Data, node.transformType);
    RenderSubset(renderer, &node.draw, subset, channels);
}

void DrawRenderObjectBatched(BatchRenderer& batch, const VisibleNode& node, int subset, const ChannelBindingSet& channels) {
    // The pending run goes out first so that the draw order holds. This branch also keeps
    // intermediate renderers away from the cast to Renderer below.
    if (node.rendererType == kRendererKindIntermediate) {
        batch.FlushRun();
        DrawRenderObjectDirect(*node.renderer, node, subset, channels);
        return;
    }
    batch.Add(static_cast<Renderer*>(node.renderer), node.rendererType, &node.draw, subset, &channels, node.worldMatrix,
              node.transformType);
}

// The fade travels in z and the inverse scale in w. The keyword is off for exactly 0.999f and on
// for any other value, 1.0f included, so the fade must arrive here unrounded.
void SetupLODFade(float fade, float inverseScale) {
    GfxDevice& device = GetGfxDevice();
    device.SetInverseScale(inverseScale);
    device.GetBuiltinParamValues().SetInstanceVectorParam(kShaderInstanceVecScale, Vector4f(0.0f, 0.0f, fade, inverseScale));
    static const int keyword = ShaderKeywords::Create("ENABLE_LOD_FADE");
    if (fade == 0.999f) g_ShaderKeywords.Disable(keyword);
    else g_ShaderKeywords.Enable(keyword);
}

void RenderSceneObjects(RenderLoopContext& context, int renderingPath, CullResults& results) {
    // Set before the listing, because MaterialLookup::Resolve reads the replacement shader and tag
    // through the context.
    context.m_CullResults = &results;
    context.Prepare(results.replacementShader != nullptr);
    ORVEX_FILE_ID::MaterialLookup lookup;
    for (const VisibleNode& node : results.nodes) ORVEX_FILE_ID::AppendRenderObjects(context, node, lookup);
    const bool linear = IsLinearColorSpace();
    Camera& camera = context.m_Camera;
    // A reference, so whatever the light choice after the filters leaves in the results is what
    // the transparent loop gets.
    const ActiveLights& lights = results.activeLights;
    context.m_QueueStart = 0;
    context.m_QueueEnd = kOpaqueQueueEnd;
    // By ID: the filters after the opaque objects may destroy them.
    PPtr<RenderTexture> prePassDepth, prePassDepthNormals;
    if (renderingPath == kRenderPathVertexLit) {
        VertexLitRenderLoop(context, context.m_Objects[0], true, lights, linear, true);
    } else if (renderingPath == kRenderPathLightPrePass) {
        // What has no pre-pass sub-shader draws forward over the pre-pass image, without clearing.
        RenderObjectList leftovers;
        PrePassOutputs outputs;
        PrePassRenderLoop(context, context.m_Objects[0], leftovers, lights, linear, outputs);
        ForwardRenderLoop(context, leftovers, true, false, outputs.mainShadowMap, linear, false);
        CompletePrePassDepthTextures(context, leftovers, outputs.depthTexture, outputs.depthNormalsTexture, false);
        prePassDepth = outputs.depthTexture;
        prePassDepthNormals = outputs.depthNormalsTexture;
    } else {
        ForwardRenderLoop(context, context.m_Objects[0], true, false, nullptr, linear, true);
    }
    // Drawn ahead of the filters, so that their input holds the sky, and ahead of the transparent
    // objects that blend over it.
    if (camera.GetClearFlags() == kClearSkybox) RenderSkybox(camera.GetSkyboxMaterial(), camera);
    const uint64_t destroyedBefore = Object::GetDestroyedObjectCount();
    // False means the context is gone too, so even clearing m_CullResults on this way out would
    // write to freed memory.
    if (!context.RunImageEffectStage(camera.GetFrameTargetTexture(), kImageFilterStageAfterOpaque)) return;
    // The filters may have destroyed renderers still to draw, or their materials or shaders; the
    // list's records point into the visible nodes, so those stay where they are.
    const bool destroyed = Object::GetDestroyedObjectCount() != destroyedBefore;
    // The node's index comes from its distance to the start of the vector: the third node gives 2.
    // The ID lookups are made only if the destroyed count has changed.
    std::erase_if(context.m_Objects[1], [&](const RenderObjectData& object) {
        return IsVisibleRendererDestroyed(results, size_t(object.visibleNode - results.nodes.data())) ||
               (destroyed && (Object::IDToPointer(object.materialID) == nullptr ||
                              (object.shaderID != 0 && Object::IDToPointer(object.shaderID) == nullptr)));
    });
    // Both calls precede the transparent loop because it reads renderers and per-object lights
    // from these results.
    RetakeRendererLists(results, camera);
    ChooseLightsAgainIfOneWasDestroyed(results, camera);
    context.m_QueueStart = kOpaqueQueueEnd;
    context.m_QueueEnd = kTransparentQueueEnd;
    if (renderingPath == kRenderPathVertexLit)
        VertexLitRenderLoop(context, context.m_Objects[1], false, lights, linear, false);
    else
        ForwardRenderLoop(context, context.m_Objects[1], false, false, nullptr, linear, false);
    // Looking the textures up by ID here yields null for one that a filter's script destroyed.
    if (renderingPath == kRenderPathLightPrePass)
        CompletePrePassDepthTextures(context, context.m_Objects[1], prePassDepth.Get(), prePassDepthNormals.Get(), true);
    context.m_CullResults = nullptr;
}
