// The once-per-frame step of the skinned cloths: their scenes, spread over up to 32 slots, each
// step in a job of their own while the renderers that carry cloth wait with their buffers mapped.
#include <algorithm>
#include <vector>

#include "Platform/PhysicsKit/Cloth.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/SkinnedCloth.h"

namespace { namespace ORVEX_FILE_ID {

struct ClothJob {
    PhysicsKit::Scene* scene;
    Vector3f gravity;
    float fixedDeltaTime;
    float clothDeltaTime;
};

// Touches only its own scene, its cloths and their components' buffers.
int StepClothScene(void* data) {
    const ClothJob& job = *static_cast<const ClothJob*>(data);
    float factor = job.fixedDeltaTime / job.clothDeltaTime;
    // A long pause smooths the frame time down to almost nothing, and the scaled gravity past the
    // float range: a step that short moves nothing whatever pulls, so it is taken unscaled.
    if (!IsFinite(job.gravity * factor)) factor = 1.0f;
    job.scene->SetGravity(job.gravity * factor);
    // Scaled for this step only: a cloth given no new acceleration by the next frame (switched
    // off, or without its renderer) would otherwise have it scaled again on every frame.
    const std::vector<std::unique_ptr<PhysicsKit::Cloth>>& cloths = job.scene->GetCloths();
    std::vector<Vector3f> given;
    given.reserve(cloths.size());
    for (const std::unique_ptr<PhysicsKit::Cloth>& cloth : cloths) {
        given.push_back(cloth->GetExternalAcceleration());
        cloth->SetExternalAcceleration(given.back() * factor);
    }
    job.scene->Simulate(job.clothDeltaTime);
    job.scene->FlushStream();
    job.scene->FetchResults(true);
    for (size_t i = 0; i < cloths.size() && i < given.size(); ++i) cloths[i]->SetExternalAcceleration(given[i]);
    for (const std::unique_ptr<PhysicsKit::Cloth>& cloth : cloths) {
        auto* component = static_cast<Cloth*>(cloth->userData);
        if (component != nullptr && component->IsDerivedFrom(kClassSkinnedCloth))
            static_cast<SkinnedCloth*>(component)->WriteBackSkinnedVertices();
    }
    return 0;
}

}}  // namespace ::ORVEX_FILE_ID

size_t ClothSceneSlotCount(int processors) { return processors <= 1 ? 1 : size_t(std::min(4 * processors, 32)); }

size_t GetClothSceneSlotCount() {
    // One worker per processor beyond the first.
    const JobScheduler* scheduler = GetJobScheduler();
    return ClothSceneSlotCount(scheduler != nullptr ? scheduler->GetWorkerCount() + 1 : 1);
}

std::vector<Cloth*> ReleaseSceneCloths(PhysicsKit::Scene& scene) {
    std::vector<PhysicsKit::Cloth*> cloths;
    for (const std::unique_ptr<PhysicsKit::Cloth>& cloth : scene.GetCloths()) cloths.push_back(cloth.get());
    std::vector<Cloth*> components;
    for (PhysicsKit::Cloth* cloth : cloths) {
        if (auto* component = static_cast<Cloth*>(cloth->userData)) {
            component->ReleaseCloth();
            components.push_back(component);
        } else {
            scene.ReleaseCloth(*cloth);
        }
    }
    return components;
}

PhysicsKit::Scene* PhysicsManager::PickClothScene() {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk == nullptr) return nullptr;
    PhysicsKit::Scene* best = nullptr;
    uint64_t bestLoad = UINT64_MAX;
    for (PhysicsKit::Scene*& slot : GetClothScenes()) {
        if (slot == nullptr) {
            slot = sdk->CreateScene();
            slot->SetGravity(Vector3f(0.0f, -9.81f, 0.0f));
            slot->SetTiming(1.0f, 8);
        }
        if (slot->GetClothCount() == 0) return slot;
        uint64_t load = 0;
        for (const std::unique_ptr<PhysicsKit::Cloth>& cloth : slot->GetCloths()) load += cloth->GetNumberOfParticles();
        if (load < bestLoad) {
            best = slot;
            bestLoad = load;
        }
        if (load == 0) break;
    }
    return best;
}

void PhysicsManager::StepCloth() {
    using namespace ORVEX_FILE_ID;
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk == nullptr) return;
    TimeManager& time = GetTimeManager();
    const float frame = time.GetDeltaTime();
    m_ClothDeltaTime = m_ClothDeltaTime == 0.0f ? frame : 0.01f * frame + 0.99f * m_ClothDeltaTime;
    std::vector<PhysicsKit::Scene*>& slots = GetClothScenes();
    if (std::all_of(slots.begin(), slots.end(), [](PhysicsKit::Scene* scene) { return scene == nullptr; })) return;
    // Paused first frames leave no time to step by: the scene gravity would be divided by 0.
    if (!(m_ClothDeltaTime > 0.0f)) return;
    SkinningPass skinningScratch;
    SkinnedMeshRenderer::PrepareSkinningForFrame(0, skinningScratch);
    JobScheduler* scheduler = GetJobScheduler();
    const int group = scheduler != nullptr ? scheduler->BeginGroup(int(slots.size())) : -1;
    std::vector<ClothJob> jobs;
    jobs.reserve(slots.size());  // the jobs hold their entries' addresses
    for (PhysicsKit::Scene*& slot : slots) {
        if (slot == nullptr) continue;
        if (slot->GetClothCount() == 0) {
            sdk->ReleaseScene(*slot);
            slot = nullptr;
            continue;
        }
        jobs.push_back(ClothJob{slot, m_Gravity, time.GetFixedDeltaTime(), m_ClothDeltaTime});
        if (group < 0 || !scheduler->SubmitJob(group, &StepClothScene, &jobs.back(), nullptr)) StepClothScene(&jobs.back());
    }
    if (group >= 0) scheduler->WaitForGroup(group);
    SkinnedMeshRenderer::FinishSkinningForFrame(skinningScratch);
}
