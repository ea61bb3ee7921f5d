// A camera's image filters: script behaviours' callbacks that read the camera's image from one
// texture and write it into the next. Filters that run after the opaque objects form one stage,
// the others a final stage; each stage ping-pongs between intermediate targets and ends in the
// stage's destination.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"

class Camera;
class Object;
class RenderTexture;
struct RenderSurfaceBase;

using ImageFilterCallback = void (*)(Object* behaviour, RenderTexture* source, RenderTexture* destination);

struct ImageFilter {
    Object* behaviour;
    ImageFilterCallback callback;
    bool transformsToLDR;
    bool afterOpaque;
    // The order of joining, given by the list: a filter that joins after the frame's targets were
    // prepared runs from the next frame.
    uint64_t serial = 0;
};

enum ImageFilterStage { kImageFilterStageFinal = 0, kImageFilterStageAfterOpaque = 1 };

class ImageFilters {
public:
    // Each list stays ordered by the behaviour's place among its game object's components; a new
    // filter goes after those of lower or equal place.
    void AddImageFilter(const ImageFilter& filter);
    // Removes the behaviour's entries with that callback from both lists.
    void RemoveImageFilter(Object* behaviour, ImageFilterCallback callback);
    const std::vector<ImageFilter>& GetAfterOpaqueFilters() const { return m_AfterOpaque; }
    const std::vector<ImageFilter>& GetFinalFilters() const { return m_Final; }
    bool IsEmpty() const { return m_AfterOpaque.empty() && m_Final.empty(); }

    RenderTexture* GetFirstTarget() const;
    RenderTexture* GetSecondTarget() const;
    // What holds the camera's image after the last stage; null for the back buffer.
    RenderTexture* GetCurrentTarget() const;
    // The second target once the after-opaque stage has written into it, else the first.
    RenderTexture* GetResultTarget(bool intermediateRequested, bool includeSecond) const;

    // Takes this frame's intermediate targets when there are filters or `force` asks for them;
    // the filters listed now are this frame's.
    void Prepare(bool force, bool hdr, int antiAliasing);
    // Runs one stage into `finalDestination` (null: the back buffer); the final stage hands the
    // intermediate targets back to the pool. A filter's script may destroy the camera that owns
    // these filters (`camera`): the stage ends there, giving back what it took beside the targets.
    void DoRender(RenderTexture* finalDestination, bool intermediateRequested, int stage, bool renderIntoTarget, bool hdr,
                  const Camera& camera);
    // Hands this frame's intermediate targets back to the pool.
    void ReleaseTargets();

private:
    // Back to the pool unless it is one of the two targets.
    void ReleaseTemporary(RenderTexture* texture);
    // Back to the pool, no longer one of the two targets.
    void ReleaseIntermediate(RenderTexture* texture);

    std::vector<ImageFilter> m_AfterOpaque;
    std::vector<ImageFilter> m_Final;
    // By ID: a script may destroy the texture it is drawing into, and the targets are then gone.
    PPtr<RenderTexture> m_FirstTarget;
    PPtr<RenderTexture> m_SecondTarget;
    PPtr<RenderTexture> m_CurrentTarget;
    uint64_t m_NextSerial = 0;
    uint64_t m_PreparedSerial = 0;
};

// The colour and depth surfaces a filter draws with into `texture` (null: the back buffer). While
// a filter runs, the stage's final destination of the source's size borrows the source's depth.
void GetImageFilterSurfaces(RenderTexture* texture, RenderSurfaceBase*& color, RenderSurfaceBase*& depth);
// Whether render textures of the screen's size can be had at all.
bool ImageFiltersSupported();
