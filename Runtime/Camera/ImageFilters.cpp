#include "Runtime/Camera/ImageFilters.h"

#include <algorithm>
#include <iterator>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraUtility.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"

namespace { namespace ORVEX_FILE_ID {

// What a running stage publishes for the surfaces its filters draw into; saved and restored
// around each stage, as a filter may render other cameras.
struct RunnerState {
    bool inFilter = false;
    // By ID: a filter's script may destroy them, then activate a target or render another camera.
    PPtr<RenderTexture> source;
    PPtr<RenderTexture> finalDestination;
    // The stage's destination, the screen (ID 0) or the camera's target texture, is drawn in the
    // camera's rectangle, not over the whole target. By ID: a texture a script makes after
    // destroying the target may take its address.
    bool inRectangle = false;
    int rectangleTargetID = 0;
    RectInt rectangle;
};
RunnerState s_Runner;

int TextureInstanceID(const RenderTexture* texture) { return texture != nullptr ? texture->GetInstanceID() : 0; }

bool IsRectangleTarget(const RenderTexture* texture) {
    return s_Runner.inRectangle && TextureInstanceID(texture) == s_Runner.rectangleTargetID;
}

bool RectangleViewport(const RenderTexture* texture, int& x, int& y, int& width, int& height) {
    if (!IsRectangleTarget(texture)) return false;
    const RectInt r = FlipRectForDevice(s_Runner.rectangle);
    x = r.x, y = r.y, width = r.width, height = r.height;
    return true;
}

void RestoreRunner(const RunnerState& saved) {
    s_Runner = saved;
    RenderTexture::SetViewportChoice(saved.inRectangle ? &RectangleViewport : nullptr);
}

int ComponentPosition(Object* behaviour) {
    auto* component = dynamic_cast<Component*>(behaviour);
    GameObject* gameObject = component != nullptr ? component->GetGameObjectPtr() : nullptr;
    return gameObject != nullptr ? gameObject->GetComponentIndex(component) : -1;
}

void InsertOrdered(std::vector<ImageFilter>& list, const ImageFilter& filter) {
    const int position = ComponentPosition(filter.behaviour);
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const ImageFilter& other) { return ComponentPosition(other.behaviour) > position; });
    list.insert(at, filter);
}

// A temporary target of the camera's size. On these devices a render texture holds its image
// upright, so the targets keep a positive texel height and blits read them as they are.
RenderTexture* GetIntermediateTarget(bool withDepth, bool hdr, bool linear, int antiAliasing) {
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (pool == nullptr) return nullptr;
    const int format = hdr ? GetGfxDevice().GetDefaultHDRRenderTextureFormat() : kRTFormatDefault;
    const int readWrite = linear && !hdr ? kTempBufferSRGB : kTempBufferLinear;
    return pool->GetTempBuffer(-1, -1, withDepth ? kRTDepth24 : kRTDepthNone, format, 0, readWrite, antiAliasing);
}

void ReleaseToPool(RenderTexture* texture) {
    if (texture == nullptr) return;
    if (RenderBufferManager* pool = GetRenderBufferManagerPtr()) pool->ReleaseTempBuffer(texture);
}

// The camera's target texture keeps what lies outside the camera's rectangle: a device that clears
// discarded surfaces would wipe the other views drawn into it.
bool KeepsOutsideRectangle(const RenderTexture* destination) {
    const RectInt& r = s_Runner.rectangle;
    return IsRectangleTarget(destination) &&
           (r.x > 0 || r.y > 0 || r.x + r.width < destination->GetDataWidth() || r.y + r.height < destination->GetDataHeight());
}

// Samples of a texture's surfaces: 1 unless it was made multisampled.
int SurfaceSamples(const RenderTexture& texture) { return texture.GetResolveSurface() != nullptr ? texture.GetAntiAliasing() : 1; }

void MarkDiscardable(RenderTexture* destination, RenderTexture* source) {
    RenderSurfaceBase *color = nullptr, *depth = nullptr;
    GetImageFilterSurfaces(destination, color, depth);
    if (destination == nullptr || KeepsOutsideRectangle(destination)) return;
    GfxDevice& device = GetGfxDevice();
    if (color != nullptr) device.DiscardSurfaceContents(color);
    if (depth != nullptr && (source == nullptr || depth != source->GetDepthSurface())) device.DiscardSurfaceContents(depth);
}

}}  // namespace ::ORVEX_FILE_ID

bool ImageFiltersSupported() { return RenderTexture::IsEnabled() && gGraphicsCaps.npotRenderTextures != 0; }

void GetImageFilterSurfaces(RenderTexture* texture, RenderSurfaceBase*& color, RenderSurfaceBase*& depth) {
    using namespace ORVEX_FILE_ID;
    if (texture == nullptr) {
        color = GetGfxDevice().GetBackBufferColorSurface();
        depth = GetGfxDevice().GetBackBufferDepthSurface();
        return;
    }
    if (!texture->IsCreated()) texture->Create();
    color = texture->GetColorSurface();
    depth = texture->GetDepthSurface();
    // The scene's depth goes with the target's colour only where the two can share a framebuffer:
    // a pre-pass camera's single-sampled targets cannot with a multisampled target.
    RenderTexture* source = s_Runner.source.Get();
    if (s_Runner.inFilter && texture == s_Runner.finalDestination.Get() && source != nullptr &&
        texture->GetDataWidth() == source->GetDataWidth() && texture->GetDataHeight() == source->GetDataHeight() &&
        SurfaceSamples(*texture) == SurfaceSamples(*source))
        depth = source->GetDepthSurface();
}

void ImageFilters::AddImageFilter(const ImageFilter& filter) {
    ImageFilter joining = filter;
    joining.serial = m_NextSerial++;
    ORVEX_FILE_ID::InsertOrdered(filter.afterOpaque ? m_AfterOpaque : m_Final, joining);
}

void ImageFilters::RemoveImageFilter(Object* behaviour, ImageFilterCallback callback) {
    const auto matches = [&](const ImageFilter& f) { return f.behaviour == behaviour && f.callback == callback; };
    std::erase_if(m_AfterOpaque, matches);
    std::erase_if(m_Final, matches);
}

RenderTexture* ImageFilters::GetFirstTarget() const { return m_FirstTarget.Get(); }
RenderTexture* ImageFilters::GetSecondTarget() const { return m_SecondTarget.Get(); }
RenderTexture* ImageFilters::GetCurrentTarget() const { return m_CurrentTarget.Get(); }

RenderTexture* ImageFilters::GetResultTarget(bool intermediateRequested, bool includeSecond) const {
    if (!m_AfterOpaque.empty() && (!m_Final.empty() || intermediateRequested) && (intermediateRequested || !includeSecond))
        return GetSecondTarget();
    return GetFirstTarget();
}

void ImageFilters::Prepare(bool force, bool hdr, int antiAliasing) {
    using namespace ORVEX_FILE_ID;
    m_PreparedSerial = m_NextSerial;
    if (IsEmpty() && !force) return;
    if (!ImageFiltersSupported()) {
        static bool logged = false;
        if (!logged) ErrorString("can't use image filters (npot-RT are not supported or RT are disabled completely)");
        logged = true;
        return;
    }
    const bool linear = IsLinearColorSpace();
    const bool opaqueToLDR = std::any_of(m_AfterOpaque.begin(), m_AfterOpaque.end(), [](const ImageFilter& f) { return f.transformsToLDR; });
    m_FirstTarget = GetIntermediateTarget(true, hdr, linear, antiAliasing);
    m_SecondTarget = GetIntermediateTarget(false, hdr && !opaqueToLDR, linear, antiAliasing);
}

void ImageFilters::ReleaseTemporary(RenderTexture* texture) {
    if (texture != nullptr && texture != GetFirstTarget() && texture != GetSecondTarget()) ORVEX_FILE_ID::ReleaseToPool(texture);
}

void ImageFilters::ReleaseIntermediate(RenderTexture* texture) {
    if (texture == nullptr) return;
    if (texture == GetFirstTarget()) m_FirstTarget = PPtr<RenderTexture>();
    if (texture == GetSecondTarget()) m_SecondTarget = PPtr<RenderTexture>();
    ORVEX_FILE_ID::ReleaseToPool(texture);
}

void ImageFilters::ReleaseTargets() {
    ReleaseIntermediate(GetFirstTarget());
    ReleaseIntermediate(GetSecondTarget());
}

void ImageFilters::DoRender(RenderTexture* finalDestination, bool intermediateRequested, int stage, bool renderIntoTarget,
                            bool hdr, const Camera& camera) {
    using namespace ORVEX_FILE_ID;
    if (!ImageFiltersSupported()) return;
    const bool linear = IsLinearColorSpace();
    m_CurrentTarget = RenderTexture::GetActive();
    const std::vector<ImageFilter>& list = stage == kImageFilterStageAfterOpaque ? m_AfterOpaque : m_Final;
    // Walked as it stood when the frame's targets were prepared: the scripts may remove filters
    // meanwhile (a behaviour that disables or destroys itself or another), which are skipped, or
    // add some, which wait for the next frame; a filter removed and added again is a new entry.
    std::vector<ImageFilter> filters;
    std::copy_if(list.begin(), list.end(), std::back_inserter(filters),
                 [&](const ImageFilter& filter) { return filter.serial < m_PreparedSerial; });
    const auto listed = [&](const ImageFilter& filter) {
        return std::any_of(list.begin(), list.end(), [&](const ImageFilter& entry) { return entry.serial == filter.serial; });
    };
    RenderTexture* source;
    RenderTexture* stageDestination = finalDestination;
    if (stage == kImageFilterStageAfterOpaque) {
        source = GetFirstTarget();
        if ((!m_Final.empty() && !renderIntoTarget) || intermediateRequested) stageDestination = GetSecondTarget();
    } else {
        source = GetResultTarget(intermediateRequested, renderIntoTarget);
    }
    const ObjectDestroyWatch owner(camera);
    // The filters' scripts may destroy the camera's target texture: from then on the chain ends on
    // the screen in the camera's rectangle there, as the camera's next render does.
    const int finalID = TextureInstanceID(finalDestination);
    const RunnerState saved = s_Runner;
    s_Runner.source = source;
    s_Runner.finalDestination = finalDestination;
    s_Runner.inRectangle = stageDestination == nullptr || stageDestination == finalDestination;
    s_Runner.rectangleTargetID = TextureInstanceID(stageDestination);
    s_Runner.rectangle = GetRenderManager().GetCurrentViewport();
    RenderTexture::SetViewportChoice(&RectangleViewport);
    RenderTexture* spare = nullptr;
    bool ran = false;
    bool lost = false;
    for (size_t i = 0; i < filters.size(); ++i) {
        const ImageFilter& filter = filters[i];
        if (!listed(filter)) continue;
        bool last = true;
        for (size_t later = i + 1; later < filters.size() && last; ++later) last = !listed(filters[later]);
        const bool convertsNow = filter.transformsToLDR && hdr;
        RenderTexture* destination = stageDestination;
        if (!last) {
            if (convertsNow) {
                // From here on the chain is low dynamic range.
                if (spare != nullptr) ReleaseIntermediate(spare);
                spare = nullptr;
                hdr = false;
            }
            if (spare == nullptr) spare = GetIntermediateTarget(false, hdr, linear, 1);
            destination = spare;
        }
        s_Runner.inFilter = true;
        MarkDiscardable(destination, source);
        // The filter's own activations of its destination get the paired surfaces too.
        RenderTexture::SetActiveSurfacesChoice(&GetImageFilterSurfaces);
        const RenderTexture* const targets[] = {GetFirstTarget(), GetSecondTarget(), finalDestination};
        const PPtr<RenderTexture> handed[] = {source, destination, spare, stageDestination};
        filter.callback(filter.behaviour, source, destination);
        RenderTexture::SetActiveSurfacesChoice(saved.inFilter ? &GetImageFilterSurfaces : nullptr);
        s_Runner.inFilter = false;
        // The script may have destroyed textures it was handed: they are forgotten, never read or
        // handed back. Without its destination the image is lost, and the stage ends.
        source = handed[0].Get();
        const bool destinationLost = destination != nullptr && handed[1].Get() == nullptr;
        destination = handed[1].Get();
        spare = handed[2].Get();
        stageDestination = handed[3].Get();
        if (owner.Gone()) {
            // The destroyed camera gave its targets back; the textures the chain took besides go here.
            RenderTexture* const held[] = {spare, source, destination};
            for (size_t k = 0; k < std::size(held); ++k)
                if (std::find(held, held + k, held[k]) == held + k &&
                    std::find(std::begin(targets), std::end(targets), held[k]) == std::end(targets))
                    ReleaseToPool(held[k]);
            RestoreRunner(saved);
            return;
        }
        if (destinationLost && (finalDestination == nullptr || Object::IDToPointer(finalID) == finalDestination)) {
            lost = true;
            break;
        }
        if (finalDestination != nullptr && Object::IDToPointer(finalID) != finalDestination) {
            if (destination == finalDestination) destination = nullptr;
            if (stageDestination == finalDestination) stageDestination = nullptr;
            if (s_Runner.rectangleTargetID == finalID) {
                s_Runner.rectangleTargetID = 0;
                s_Runner.rectangle = RoundRectToInt(camera.GetScreenViewportRect(false));
            }
            finalDestination = nullptr;
            s_Runner.finalDestination = nullptr;
        }
        RenderTexture* previous = source;
        source = destination;
        s_Runner.source = source;
        if (convertsNow && !last) {
            ReleaseIntermediate(previous);
            spare = nullptr;
        } else {
            // The last filter writes the stage's destination: the spare it leaves unused goes back.
            if (last && spare != nullptr && spare != previous) ReleaseTemporary(spare);
            spare = previous;
        }
        ran = true;
    }
    if (lost) {
        m_CurrentTarget = stageDestination;
    } else if (stage == kImageFilterStageFinal && !renderIntoTarget && !ran && source != nullptr) {
        // What the camera drew into its intermediate target, with no filter left to run (a script
        // may have removed them while the camera rendered).
        Blit(source, finalDestination);
        m_CurrentTarget = finalDestination;
    } else if (ran) {
        // The filters that were to follow the last one run were removed while it ran.
        if (source != stageDestination) Blit(source, stageDestination);
        m_CurrentTarget = stageDestination;
    }
    for (RenderTexture* texture : {spare, source})
        if (texture != stageDestination && texture != finalDestination) ReleaseTemporary(texture);
    if (stage == kImageFilterStageFinal) {
        if (GetCurrentTarget() == GetSecondTarget()) m_CurrentTarget = PPtr<RenderTexture>();
        ReleaseTargets();
    }
    RestoreRunner(saved);
}
