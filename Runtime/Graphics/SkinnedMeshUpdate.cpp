/*
 * Skins the listed renderers each frame in two rounds. The cloth round skins renderers that have a
 * cloth into mapped buffers, hands the vertices to physics and keeps the buffers mapped until
 * FinishSkinningForFrame. The main round must come after it, as it skips renderers by the flag the
 * cloth round set, and skins the rest on the GPU or as CPU jobs. Both prepare their requests
 * first, drop stale ones, then submit. A SkinningPass goes through Begin, SkinOnCPU, Wait and End
 * in that order.
 */
#include "Runtime/Graphics/SkinnedMeshUpdate.h"

#include <deque>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Settings/IAnimation.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"

// A group of -1 means none was opened, for want of a scheduler or with a count of 0; SkinOnCPU
// then skins on the calling thread.
void SkinningPass::Begin(int requestCount) {
    JobScheduler* scheduler = GetJobScheduler();
    m_Group = scheduler != nullptr && requestCount > 0 ? scheduler->BeginGroup(requestCount) : -1;
}

// Takes over the request's block whether it succeeds or not: End frees it, or the refusal below
// does, so the caller must not. With a null output the request keeps the outVertices it came with.
bool SkinningPass::SkinOnCPU(const SkinningRequest& request, VBO* output) {
    Submitted& entry = m_Submitted.emplace_back();
    entry.request = request;
    if (output != nullptr) {
        LockedStream stream;
        // The buffer was filled from the same mesh: anything else would be written past its end.
        if (!output->LockStream(stream, 0) || stream.stride != uint32_t(request.inStride) ||
            stream.vertexCount < uint32_t(request.vertexCount)) {
            // The lock may have succeeded and only the layout been refused, for example 400
            // vertices in the stream against 500 in the request, so the stream is released only if
            // held.
            if (output->IsStreamLocked(0)) output->UnlockStream(0);
            FreeSkinningRequest(entry.request);
            m_Submitted.pop_back();
            return false;
        }
        entry.output = output;
        entry.request.outVertices = static_cast<uint8_t*>(stream.data);
        entry.request.outStride = int(stream.stride);
    }
    // The job works on the stored copy, whose address must hold until Wait returns. A refused
    // submission is skinned here instead.
    if (m_Group < 0 || !GetJobScheduler()->SubmitJob(m_Group, &SkinMeshVerticesJob, &entry.request, nullptr))
        SkinMeshVertices(entry.request);
    return true;
}

// Resetting the group lets End call this again after the cloth round has already waited.
void SkinningPass::Wait() {
    if (m_Group >= 0) GetJobScheduler()->WaitForGroup(m_Group);
    m_Group = -1;
}

void SkinningPass::End() {
    Wait();
    for (Submitted& entry : m_Submitted) {
        if (entry.output != nullptr) entry.output->UnlockStream(0);
        FreeSkinningRequest(entry.request);
    }
    m_Submitted.clear();
}

void RunAnimatorSkinningJobs(const std::vector<AnimatorSkinningJob*>& jobs) {
    IAnimation* animation = GetAnimationModule();
    if (jobs.empty() || animation == nullptr) return;
    const JobFunction job = animation->GetSkinningJob();
    JobScheduler* scheduler = GetJobScheduler();
    const int group = scheduler != nullptr ? scheduler->BeginGroup(int(jobs.size())) : -1;
    // A record runs on this thread when there is no group or its submission is refused; the wait
    // below covers the others, so the matrices are ready on return.
    for (AnimatorSkinningJob* record : jobs)
        if (group < 0 || !scheduler->SubmitJob(group, job, record, nullptr)) job(record);
    if (group >= 0) scheduler->WaitForGroup(group);
}

void UpdateAllSkinnedMeshes() {
    ListHead& list = SkinnedMeshRenderer::GetSkinList();
    // A renderer's preparation may log, and a script told of the line may destroy or change any
    // renderer, its mesh or its Animator: the list is walked as it stood, renderers gone are left,
    // and each request is checked for what it reads once all are prepared.
    std::vector<std::pair<SkinnedMeshRenderer*, ObjectDestroyWatch>> visible;
    for (ListElement* node = list.Begin(); node != list.End(); node = node->GetNext()) {
        SkinnedMeshRenderer& renderer = SkinnedMeshRenderer::FromSkinListNode(*node);
        visible.emplace_back(&renderer, ObjectDestroyWatch(renderer));
    }
    if (visible.empty()) return;
    struct Prepared {
        SkinnedMeshRenderer* renderer;
        ObjectDestroyWatch watch;
        int meshID;
        SkinningRequest request;
        AnimatorSkinningJob animatorJob;
    };
    std::deque<Prepared> prepared;  // stable addresses while the matrix jobs run
    for (const auto& [renderer, watch] : visible) {
        if (watch.Gone()) continue;
        Mesh* mesh = renderer->GetCachedMesh();
        // TakeSkinnedForCloth clears the flag as it reads it, so one cloth round excuses a
        // renderer from one update only.
        if (mesh == nullptr || renderer->TakeSkinnedForCloth()) continue;
        Prepared& entry = prepared.emplace_back(
            Prepared{renderer, watch, mesh->GetInstanceID(), SkinningRequest(), AnimatorSkinningJob()});
        if (!renderer->PrepareGPUSkinning(0, kSkinAllowGPU, entry.request, &entry.animatorJob)) prepared.pop_back();
    }
    // This has to run before addresses into the deque are collected, since erasing may move the
    // entries that remain.
    std::erase_if(prepared, [](Prepared& entry) {
        if (!entry.watch.Gone() && entry.renderer->KeepsPreparedSkinning(entry.meshID, entry.animatorJob)) return false;
        FreeSkinningRequest(entry.request);
        return true;
    });
    // Bones posed by an Animator: one matrix job per renderer, done before anything skins.
    std::vector<AnimatorSkinningJob*> animatorJobs;
    for (Prepared& entry : prepared)
        if (entry.animatorJob.pose != nullptr) animatorJobs.push_back(&entry.animatorJob);
    RunAnimatorSkinningJobs(animatorJobs);
    int gpuLeft = 0;
    // GPU requests are counted so that the last can run the whole queue. With three requests, two
    // of them GPU, the pass opens for 1 job and gpuLeft goes 2, 1, 0; the second GPU request gets
    // lastGPU.
    for (const Prepared& entry : prepared) gpuLeft += entry.request.gpu ? 1 : 0;
    SkinningPass pass;
    pass.Begin(int(prepared.size()) - gpuLeft);
    for (Prepared& entry : prepared) {
        if (entry.request.gpu) --gpuLeft;
        entry.renderer->SubmitSkinning(entry.request, pass, entry.request.gpu && gpuLeft == 0);
    }
    pass.End();
}

void SkinnedMeshRenderer::PrepareSkinningForFrame(int flags, SkinningPass& scratch) {
    IPhysics* physics = GetPhysicsModule();
    if (physics == nullptr) return;
    ListHead& list = GetSkinList();
    // As in the frame's own skinning, a script told of a line a preparation logged may destroy or
    // change any of these: all are prepared before any is skinned, and checked in between.
    std::vector<std::pair<SkinnedMeshRenderer*, ObjectDestroyWatch>> skinned;
    for (ListElement* node = list.Begin(); node != list.End(); node = node->GetNext()) {
        SkinnedMeshRenderer& renderer = FromSkinListNode(*node);
        if (renderer.m_Cloth != nullptr && renderer.m_CachedMesh != nullptr)
            skinned.emplace_back(&renderer, ObjectDestroyWatch(renderer));
    }
    struct Prepared {
        SkinnedMeshRenderer* renderer;
        ObjectDestroyWatch watch;
        int meshID;
        SkinningRequest request;
    };
    std::vector<Prepared> prepared;
    for (const auto& [renderer, watch] : skinned) {
        if (watch.Gone() || renderer->m_Cloth == nullptr || renderer->m_CachedMesh == nullptr) continue;
        // The cloth simulates in world orientation: only the root's position is taken out.
        Prepared entry{renderer, watch, renderer->m_CachedMesh->GetInstanceID(), SkinningRequest()};
        if (renderer->PrepareSkinning(0, flags | kSkinCopyForCloth | kSkinRootIsTranslation, entry.request))
            prepared.push_back(entry);
    }
    scratch.Begin(int(prepared.size()));
    std::vector<SkinnedMeshRenderer*> submitted;
    for (Prepared& entry : prepared) {
        // PrepareSkinning was given no job record here, so an empty one is passed: no Animator job
        // is pending.
        if (entry.watch.Gone() || !entry.renderer->KeepsPreparedSkinning(entry.meshID, AnimatorSkinningJob())) {
            FreeSkinningRequest(entry.request);
            continue;
        }
        // A refused buffer leaves the flag unset, so the main round still takes this renderer.
        if (!scratch.SkinOnCPU(entry.request, entry.renderer->m_VBO)) continue;
        entry.renderer->m_SkinnedForCloth = true;
        submitted.push_back(entry.renderer);
    }
    scratch.Wait();
    // Renderers were added to submitted only when SkinOnCPU returned true, so with a pass that
    // started empty both run in the same order. The index advances before the early return to keep
    // them in step.
    size_t index = 0;
    scratch.ForEachSubmitted([&](const SkinningRequest& request) {
        SkinnedMeshRenderer& renderer = *submitted[index++];
        uint8_t* out = request.outVertices;
        if (out == nullptr || renderer.m_Cloth == nullptr) return;
        physics->UpdateSkinnedCloth(*renderer.m_Cloth, out, request.skinNormals ? out + request.normalOffset : nullptr,
                                    request.skinTangents ? out + request.tangentOffset : nullptr, request.outStride);
    });
}

void SkinnedMeshRenderer::FinishSkinningForFrame(SkinningPass& scratch) { scratch.End(); }
