// The per-frame skinning of every skinned mesh in the skin list, and the pass that runs the CPU
// requests as worker jobs: begin with the request count, submit each request into its mapped
// output buffer, end (wait for the jobs, unmap the buffers, free the requests' blocks).
#pragma once
#include <deque>
#include <vector>

#include "Runtime/Graphics/MeshSkinning.h"

class VBO;
struct AnimatorSkinningJob;

class SkinningPass {
public:
    SkinningPass() = default;
    SkinningPass(const SkinningPass&) = delete;
    SkinningPass& operator=(const SkinningPass&) = delete;
    ~SkinningPass() { End(); }

    void Begin(int requestCount);
    // Takes over the request; maps stream 0 of `output` (none: the request names its output).
    // False, with the request's block freed, when the buffer cannot take the vertices.
    bool SkinOnCPU(const SkinningRequest& request, VBO* output);
    // Waits for the submitted skins; their buffers stay mapped until End.
    void Wait();
    // Each submitted request, in submission order, with the output it writes into.
    template <class Visit>
    void ForEachSubmitted(Visit visit) const {
        for (const Submitted& entry : m_Submitted) visit(entry.request);
    }
    void End();

private:
    struct Submitted {
        SkinningRequest request;
        VBO* output = nullptr;
    };
    std::deque<Submitted> m_Submitted;  // stable addresses while the jobs run
    int m_Group = -1;
};

// The animation module's skinning job once per record, on the job scheduler, awaited.
void RunAnimatorSkinningJobs(const std::vector<AnimatorSkinningJob*>& jobs);

// The render pass of the frame: every renderer of the skin list, skinned on the CPU, except those
// already skinned for their cloth this frame.
void UpdateAllSkinnedMeshes();
