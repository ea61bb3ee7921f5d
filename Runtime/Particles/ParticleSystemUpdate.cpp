// The per-frame update of every playing particle system: preparation on the main thread, one
// job per system on the workers, and the finish; the time stepping, emission with its partial
// first step, integration and the order of the module calls.
#include <algorithm>
#include <cmath>

#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Particles/ClampVelocityModule.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/ColorModules.h"
#include "Runtime/Particles/ExternalForcesModule.h"
#include "Runtime/Particles/ForceModule.h"
#include "Runtime/Particles/ParticleRenderData.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/RotationModules.h"
#include "Runtime/Particles/SizeModules.h"
#include "Runtime/Particles/SubEmitters.h"
#include "Runtime/Particles/SubModule.h"
#include "Runtime/Particles/UVModule.h"
#include "Runtime/Particles/VelocityModule.h"

namespace { namespace ORVEX_FILE_ID {

// Frames shorter than this are skipped by BeginUpdateAll, and PrepareForUpdate derives no emitter
// velocity from them, since that divides by the frame time.
constexpr float kMinimumFrameTime = 0.0001f;
constexpr float kMinimumStep = 0.00001f;
// Variable frame time is cut into equal steps no longer than this; a fixed step does not heed it.
constexpr float kMaximumStep = 0.03f;
// An update takes no more steps than this and drops the time left over, as a physics step drops
// the catch-up it cannot afford: a forged lifetime, speed or time would otherwise hold the frame for
// hours. It is far beyond the window of any prewarm or culled catch-up of a real effect.
constexpr int kMaxStepsPerUpdate = 10000;

// Built at first use. The order means nothing and changes on removal; each listed system keeps its
// own position in m_ActiveIndex.
dynamic_array<ParticleSystem*>& ActiveList() {
    static dynamic_array<ParticleSystem*> list(kMemParticles);
    return list;
}
// True from BeginUpdateAll until SyncJobs, while every listed system is still owed its
// FinishUpdate. It is set even when the jobs ran at once on the calling thread.
bool s_JobsInFlight = false;
int s_MainGroup = -1;
int s_CollisionGroup = -1;
// The counter runs 4, 3, 2, 1, 0 and starts over, and rays are cast only at 0: one frame in five.
constexpr int kLowQualitySkipFrames = 4;

// Runs the job on the group, or at once without a scheduler or a place in the group.
void Submit(JobScheduler* scheduler, int group, int (*job)(void*), void* system) {
    // Without a scheduler the group is always -1, so the first test also keeps the null scheduler
    // from being used.
    if (group < 0 || !scheduler->SubmitJob(group, job, system, nullptr)) job(system);
}

}}  // namespace ::ORVEX_FILE_ID

// Adapts a system to the scheduler's plain function pointer. The time step and ray budget travel
// in the system's own fields, so both must be written before the job is submitted.
struct ParticleSystemJob {
    static int Run(void* system) {
        ParticleSystem& s = *static_cast<ParticleSystem*>(system);
        s.Update(s.m_JobDt, false, false, s.m_FrameRayBudget);
        return 0;
    }
};

// The active list

void ParticleSystem::AddToActiveList() {
    // A negative index means the system is not listed, which makes repeated calls of either method
    // harmless.
    if (m_ActiveIndex >= 0) return;
    dynamic_array<ParticleSystem*>& list = ORVEX_FILE_ID::ActiveList();
    if (list.capacity() == 0) list.reserve(32);
    m_ActiveIndex = int32_t(list.size());
    list.push_back(this);
}

// Removes in constant time by moving the last system into the gap: taking A out of A, B, C leaves
// C, B. A loop that removes while walking must therefore look at the same index again.
void ParticleSystem::RemoveFromActiveList() {
    if (m_ActiveIndex < 0) return;
    dynamic_array<ParticleSystem*>& list = ORVEX_FILE_ID::ActiveList();
    ParticleSystem* last = list.back();
    list[size_t(m_ActiveIndex)] = last;
    last->m_ActiveIndex = m_ActiveIndex;
    list.pop_back();
    // Must come after the line that gives the last system this index: when this system is itself
    // the last, both write the same field and -1 has to win.
    m_ActiveIndex = -1;
    // An empty list holds no memory, so none outlives the last system.
    if (list.empty()) dynamic_array<ParticleSystem*>(kMemParticles).swap(list);
}

size_t ParticleSystem::GetActiveCount() { return ORVEX_FILE_ID::ActiveList().size(); }
ParticleSystem* ParticleSystem::GetActiveSystem(size_t index) { return ORVEX_FILE_ID::ActiveList()[index]; }

// The frame

void ParticleSystem::BeginUpdateAll(float deltaTime) {
    using namespace ORVEX_FILE_ID;
    // Nothing is prepared and no jobs are marked in flight, so the frame's SyncJobs finishes
    // nothing either.
    if (deltaTime < kMinimumFrameTime) return;
    dynamic_array<ParticleSystem*>& list = ActiveList();
    for (size_t i = 0; i < list.size();) {
        ParticleSystem& system = *list[i];
        GameObject* gameObject = system.GetGameObjectPtr();
        if (gameObject == nullptr || !gameObject->IsActive()) {
            // The index stays put, because the removal has just moved another system into this
            // place.
            system.RemoveFromActiveList();
            continue;
        }
        // Set before the preparation, which reads it to decide whether to reserve the queue of
        // sub-emissions.
        system.m_State.queueSubEmitterEmits = true;
        system.PrepareForUpdate(deltaTime, false);
        ++i;
    }
    s_JobsInFlight = true;
    // Follows the preparation of all systems, because the budgets are bounded by particle counts
    // and the preparation merges the pending particles into them.
    DistributeRaycastBudget();
    int casting = 0;
    // The groups are sized with the same test that later picks each system's group, so as many
    // jobs are submitted to a group as it was opened for.
    for (ParticleSystem* system : list) casting += system->CastsRaysThisFrame() ? 1 : 0;
    JobScheduler* scheduler = GetJobScheduler();
    const int others = int(list.size()) - casting;
    // A group is opened only when it will get a job; -1 otherwise, which Submit takes as the order
    // to run the job at once and the waits take as nothing to wait for.
    s_CollisionGroup = scheduler != nullptr && casting > 0 ? scheduler->BeginGroup(casting) : -1;
    s_MainGroup = scheduler != nullptr && others > 0 ? scheduler->BeginGroup(others) : -1;
    for (ParticleSystem* system : list) {
        system->m_JobDt = deltaTime;
        Submit(scheduler, system->CastsRaysThisFrame() ? s_CollisionGroup : s_MainGroup, &ParticleSystemJob::Run, system);
    }
    // Systems that cast rays into the physics scene finish before the late-update scripts run.
    if (s_CollisionGroup >= 0) scheduler->WaitForGroup(s_CollisionGroup);
    s_CollisionGroup = -1;
}

bool ParticleSystem::UsesWorldCollisionThisFrame() const {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive() && m_Collision->enabled &&
           m_Collision->type == CollisionModule::kWorld && m_CollisionSkipCounter == 0;
}

// A budget of zero does not rule out a system of high quality: its budget is the particle count of
// this moment, and an empty system may emit in one step and collide in the next. It still belongs
// in the group that is waited for early.
bool ParticleSystem::CastsRaysThisFrame() const {
    return m_FrameRayBudget > 0 || (m_Collision->quality <= CollisionModule::kHigh && UsesWorldCollisionThisFrame());
}

// Splits the quality setting's rays in two passes: an even share capped by each system's particle
// count, then the rest in list order. With 100 rays and systems of 10, 50 and 80 particles the
// share is 33; the first pass gives 10, 33 and 33, and the 24 left go as 17 and 7, ending at 10,
// 50 and 40.
void ParticleSystem::DistributeRaycastBudget() {
    using namespace ORVEX_FILE_ID;
    dynamic_array<ParticleSystem*>& list = ActiveList();
    int shared = 0;
    for (ParticleSystem* system : list) {
        const int32_t q = system->m_Collision->quality;
        if (q != system->m_LastCollisionQuality) {
            // A change of quality restarts the interval, so a system switched to low sits out four
            // frames before its first cast.
            system->m_CollisionSkipReset = system->m_CollisionSkipCounter = q == CollisionModule::kLow ? kLowQualitySkipFrames : 0;
            system->m_LastCollisionQuality = q;
        }
        // Cleared before the test, so a system that sits this frame out does not keep the budget
        // of an earlier one.
        system->m_FrameRayBudget = 0;
        if (!system->UsesWorldCollisionThisFrame()) continue;
        // One ray for each particle, taken outside the shared total; these systems do not shrink
        // the share of the others.
        if (q <= 0) system->m_FrameRayBudget = int32_t(system->m_Particles.GetParticleCount());
        else ++shared;
    }
    if (shared > 0) {
        const QualitySettings* quality = GetQualitySettingsPtr();
        int64_t total = quality != nullptr ? quality->GetCurrent().particleRaycastBudget : 0;
        // Whole division: 3 rays among 5 systems make a share of 0, and the second pass then hands
        // the 3 rays to the first systems in the list that have particles.
        const int64_t share = std::max<int64_t>(0, total / shared);
        const auto isShared = [](const ParticleSystem& s) { return s.m_Collision->quality > 0 && s.UsesWorldCollisionThisFrame(); };
        for (ParticleSystem* system : list) {
            if (!isShared(*system)) continue;
            const int64_t given = std::min<int64_t>(share, int64_t(system->m_Particles.GetParticleCount()));
            system->m_FrameRayBudget = int32_t(given);
            total = std::max<int64_t>(0, total - given);
        }
        for (ParticleSystem* system : list) {
            if (!isShared(*system)) continue;
            // Never negative: the first pass gave no system more rays than it has particles, and
            // the total is held at zero or above.
            const int64_t more =
                std::min<int64_t>(int64_t(system->m_Particles.GetParticleCount()) - system->m_FrameRayBudget, total);
            system->m_FrameRayBudget += int32_t(more);
            total -= more;
        }
    }
    // Advanced only after the budgets are set. From here on the counter of a system that skips
    // frames speaks of the next frame, and only its budget tells whether it casts in this one.
    for (ParticleSystem* system : list)
        system->m_CollisionSkipCounter =
            system->m_CollisionSkipCounter > 0 ? system->m_CollisionSkipCounter - 1 : system->m_CollisionSkipReset;
}

// Sends each collision both ways: the system's object is told of the other object, then the other
// of the system's. Only neighbouring events with the same collider are folded, so colliders A, A,
// B, A give three pairs of messages.
void ParticleSystem::SendCollisionMessages() {
    GameObject* own = GetGameObjectPtr();
    if (own == nullptr) return;
    // Starting at zero also skips leading events whose collider ID is 0.
    int32_t last = 0;
    const int selfID = GetInstanceID();
    const dynamic_array<ParticleCollisionEvent>& events = m_Particles.collisionEvents.GetPrevious();
    for (size_t e = 0; e < events.size(); ++e) {
        const ParticleCollisionEvent event = events[e];
        if (event.colliderInstanceID == last) continue;
        Object* object = Object::IDToPointer(event.colliderInstanceID);
        // The collider is known only by ID and may be gone by now, so both its existence and its
        // type are checked before the cast.
        Component* collider = object != nullptr && object->IsDerivedFrom(kClassComponent) ? static_cast<Component*>(object) : nullptr;
        GameObject* other = collider != nullptr ? collider->GetGameObjectPtr() : nullptr;
        if (other == nullptr) continue;
        last = event.colliderInstanceID;
        // Taken while both objects are known to exist: once a message has been sent, only a lookup
        // by ID can tell whether the pointers still hold.
        const int otherID = other->GetInstanceID(), ownID = own->GetInstanceID();
        MessageData toOwn = MessageData::ObjectArgument(kMsgOnParticleCollision.parameterKind, other);
        own->SendMessage(kMsgOnParticleCollision, toOwn);
        // A receiver may destroy this system or either object: then the walk ends.
        GameObject* otherAgain = static_cast<GameObject*>(Object::IDToPointer(otherID));
        GameObject* ownAgain = static_cast<GameObject*>(Object::IDToPointer(ownID));
        if (Object::IDToPointer(selfID) == nullptr || otherAgain == nullptr || ownAgain == nullptr) return;
        MessageData toOther = MessageData::ObjectArgument(kMsgOnParticleCollision.parameterKind, ownAgain);
        otherAgain->SendMessage(kMsgOnParticleCollision, toOther);
        // The other object is not looked up again, as the next event finds its own; this system
        // holds the event array being walked, and its object receives the next message.
        if (Object::IDToPointer(selfID) == nullptr || Object::IDToPointer(ownID) == nullptr) return;
    }
}

void ParticleSystem::SyncJobs() {
    using namespace ORVEX_FILE_ID;
    // Makes repeated calls harmless: the first one after BeginUpdateAll finishes the systems,
    // later ones return here.
    if (!s_JobsInFlight) return;
    // Only the main group can be open here, as BeginUpdateAll has waited for the ray-casting one.
    // A group number of zero or more also implies that a scheduler exists.
    if (s_MainGroup >= 0) GetJobScheduler()->WaitForGroup(s_MainGroup);
    s_MainGroup = -1;
    // Whatever the clock says now, the jobs have run: finish them and clear the flag.
    s_JobsInFlight = false;
    dynamic_array<ParticleSystem*>& list = ActiveList();
    for (size_t i = 0; i < list.size(); ++i) list[i]->FinishUpdate();
}

// Closes the frame in a fixed order: the jobs are finished first, so that the messages see
// complete events, and the systems that have run out are retired last.
void ParticleSystem::EndUpdateAll() {
    SyncJobs();
    dynamic_array<ParticleSystem*>& list = ORVEX_FILE_ID::ActiveList();
    if (list.empty()) return;
    // By instance ID: a message may destroy systems and reorder the list.
    dynamic_array<int> messaging(kMemParticles);
    for (ParticleSystem* system : list) {
        GameObject* gameObject = system->GetGameObjectPtr();
        if (gameObject != nullptr && gameObject->IsActive() && system->m_Collision->collisionMessages)
            messaging.push_back(system->GetInstanceID());
    }
    for (int id : messaging) {
        Object* object = Object::IDToPointer(id);
        if (object == nullptr) continue;
        ParticleSystem& system = *static_cast<ParticleSystem*>(object);
        // SendCollisionMessages reads the previous side of the event buffer, so the swap has to
        // come before it.
        system.m_Particles.collisionEvents.Swap();
        system.SendCollisionMessages();
    }
    for (size_t i = 0; i < list.size();) {
        ParticleSystem& system = *list[i];
        // Being empty is not enough: a looping system between two bursts has no particles either,
        // but it has not stopped emitting and stays listed.
        if (system.m_Particles.GetParticleCount() == 0 && system.m_State.playing && system.m_State.stopEmitting) {
            system.m_State.playing = false;
            system.RemoveFromActiveList();
            continue;
        }
        ++i;
    }
}

// One system's update

void ParticleSystem::SampleTransform() {
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    // Without a transform the last sampled placement stays in force.
    if (transform == nullptr) return;
    m_State.emitterScale = transform->GetLossyScale();
    m_State.localToWorld.SetTRS(transform->GetPosition(), transform->GetRotation(), m_State.emitterScale);
    Matrix4x4f::Invert3x4(m_State.localToWorld, m_State.worldToLocal);
}

// Samples the current transform and hands back the placement it replaced, for the caller to return
// through RestorePlacement when the sample was only needed for a while.
ParticleSystem::Placement ParticleSystem::SampleTransformKeeping() {
    const Placement kept{m_State.localToWorld, m_State.worldToLocal, m_State.emitterScale};
    SampleTransform();
    return kept;
}

void ParticleSystem::RestorePlacement(const Placement& kept) {
    // The three are put back together, because worldToLocal must remain the inverse of
    // localToWorld and the scale the one built into it.
    m_State.localToWorld = kept.localToWorld;
    m_State.worldToLocal = kept.worldToLocal;
    m_State.emitterScale = kept.emitterScale;
}

void ParticleSystem::PrepareForUpdate(float dt, bool fixedStep) {
    // Copied before SampleTransform overwrites it: both the emitter's velocity and the test for a
    // changed space need the old placement.
    const Matrix4x4f before = m_State.localToWorld;
    const Vector3f oldPosition = before.GetPosition(), gravityBefore = m_State.gravity;
    SampleTransform();
    SampleRenderer();
    InitialModule::SampleGravity(m_State);
    HoldParticleBoxIfSpaceChanged(before, gravityBefore);
    if (m_State.playing && dt > ORVEX_FILE_ID::kMinimumFrameTime) {
        // A move of 0.5 units in 0.02 seconds gives 25 units a second. Particles in local space
        // are carried along by the transform, so their emitter counts as standing still.
        const Vector3f velocity =
            m_Settings.moveWithTransform ? Vector3f() : (m_State.localToWorld.GetPosition() - oldPosition) / dt;
        // A move from or to no number has no velocity: it would start every particle of the frame
        // at no number, inherited or not, though the emitter stands somewhere again.
        m_State.emitterVelocity = IsFinite(velocity) ? velocity : Vector3f();
    }
    MergePendingParticles();
    if (ParticleSystemRenderer* renderer = GetRenderer(); renderer != nullptr && renderer->GetRenderMode() == kParticleRenderMesh)
        renderer->PrepareCombinedForMesh(*this);
    // The pending buffer gets the same optional arrays as the main one, here and for the
    // accumulators below, because MergePendingParticles appends the one to the other.
    if (m_Rotation->enabled || m_RotationBySpeed->enabled) {
        if (!m_Particles.UsesRotationalSpeed()) m_Particles.SetUsesRotationalSpeed();
        if (!m_PendingParticles.UsesRotationalSpeed()) m_PendingParticles.SetUsesRotationalSpeed();
    }
    const int births = m_Sub->enabled ? m_Sub->GetSubEmitterCount(SubModule::kBirth) : 0;
    if (births > 0) {
        m_Particles.SetNumEmitAccumulators(births);
        m_PendingParticles.SetNumEmitAccumulators(births);
    }
    const int records = PrepareSubEmitterData();
    if (m_State.queueSubEmitterEmits && records > 0) {
        SubEmitterData& data = m_State.subEmitters;
        // Room for the estimated emissions of every record, 3 records at 40 each making 120, held
        // to the queue's upper bound.
        data.queueCapacity = std::min(size_t(records) * EstimateSubEmissionCapacity(dt, fixedStep), SubEmitterData::kMaxQueued);
        data.queue.reserve(data.queueCapacity);
    }
    // Both caches are built here, ahead of the update that reads them, and released in
    // FinishUpdate.
    if (m_Collision->enabled) m_Collision->AllocateAndCache(m_Settings, m_State);
    if (m_ExternalForces->enabled) m_ExternalForces->AllocateAndCache(m_Settings, m_State);
}

float ParticleSystem::GetStepSize(bool fixedStep, float dt) const {
    using namespace ORVEX_FILE_ID;
    if (fixedStep) return GetParticleFixedTimeStep();
    // Equal steps that add up to the whole time: 0.1 seconds needs ceil(3.33) = 4 steps of 0.025.
    // Up to 0.03 the frame is a single step.
    return dt <= kMaximumStep ? dt : dt / std::ceil(dt / kMaximumStep);
}

void ParticleSystem::Update(float dt, bool fixedStep, bool procedural, int rayBudget) {
    m_State.rayBudget = rayBudget;
    // A negative or not-a-number time (a script's Simulate) advances nothing.
    const float scaledDt = std::max(0.0f, m_Settings.speed) * std::max(0.0f, dt);
    // Cut from the scaled time: at speed 2 a frame of 0.02 seconds becomes 0.04, taken in two
    // steps of 0.02.
    const float step = GetStepSize(fixedStep, scaledDt);
    // Unstepped, it is boxed all the same: the particles waiting to join it were merged before.
    if (!(step >= ORVEX_FILE_ID::kMinimumStep) || !m_State.playing) {
        ComputeBounds();
        return;
    }
    // Adds to what earlier updates left over. With a fixed step of 0.02, an update of 0.05 takes
    // two steps and carries 0.01 into the next.
    m_State.accumulatedDt += scaledDt;
    // Emission over distance happens once for the whole update, since the emitter has a single
    // velocity for it; UpdateSteps leaves this type out so that it does not emit twice.
    if (m_Emission.m_Type == EmissionModule::kEmitOverDistance) {
        const float t0 = m_State.t;
        const float end = m_State.t + m_State.accumulatedDt;
        // Where the cycle will stand, worked out without moving the clock, which UpdateSteps
        // advances. In a looping cycle of 5, time 4.9 plus 0.3 ends at 0.2; without looping it
        // ends at 5.
        const float t1 = m_Settings.looping ? std::fmod(end, m_Settings.lengthInSec) : std::min(end, m_Settings.lengthInSec);
        uint32_t rateCount = 0;
        const uint32_t n = ComputeEmission(t0, t1, scaledDt, rateCount);
        StartParticles(t1, scaledDt, rateCount, n, 0);
    }
    UpdateSteps(step, procedural);
    if (procedural) UpdateProcedural();
    ComputeBounds();
}

void ParticleSystem::UpdateSteps(float step, bool procedural) {
    ParticleSystemRunState& s = m_State;
    // The delay eats time before the first step. With 0.5 left and 0.7 at hand it ends and 0.2
    // goes on to be simulated; with only 0.2 at hand, 0.3 of delay remains and no step is taken.
    if (s.delayT > 0.0f) {
        const float d = s.delayT - s.accumulatedDt;
        s.delayT = std::max(0.0f, d);
        s.accumulatedDt = std::max(0.0f, -d);
    }
    if (s.accumulatedDt < step) return;
    // Written as a negation so that an infinite or not-a-number time is caught as well as one too
    // large for the step to change.
    if (!(s.accumulatedDt - step < s.accumulatedDt)) {
        // The steps would be lost in the precision of the time: none could ever be taken.
        ErrorStringObject("Precision issue while simulating particle system - the simulated time is likely a too large value.",
                          GetInstanceID());
        s.accumulatedDt = 0.0f;
        return;
    }
    // The bound is applied while the value is still a float, because converting one out of the
    // range of int is undefined. The result only serves to tell how many steps remain.
    const int steps = int(std::min(s.accumulatedDt / step, float(ORVEX_FILE_ID::kMaxStepsPerUpdate)));
    // Only the records made before these steps are aged at every step; those made during them are
    // aged once afterwards.
    const size_t olderRecords = s.emitRecords.size();
    uint64_t recorded = procedural ? CountRecordedParticles() : 0;
    int k = 0;
    // The time left decides, not the computed count: repeated subtraction rounds and may allow a
    // step more or less, which is also why the remaining count below is held at zero.
    for (; k < ORVEX_FILE_ID::kMaxStepsPerUpdate && step <= s.accumulatedDt; ++k) {
        BringTimeIntoCycle();
        const float t0 = s.t;
        UpdateTime(step);
        const float t1 = s.t;
        const int remaining = std::max(0, steps - 1 - k);
        // Only emission ends here; living particles are stepped on until they die, and
        // EndUpdateAll then retires the system. The step that reaches the end already emits
        // nothing.
        if (!m_Settings.looping && t1 >= m_Settings.lengthInSec) {
            s.needRestart = true;
            s.stopEmitting = true;
        }
        if (procedural) {
            for (size_t r = 0; r < olderRecords; ++r) s.emitRecords[r].aliveTime += step;
        } else {
            // Moves the existing particles before this step's new ones are added, as
            // InitNewParticles advances those by their own part of the step.
            UpdateIncremental(m_Particles, 0, step);
        }
        s.particleBoxTime = std::max(0.0f, s.particleBoxTime - step);
        if (m_Emission.m_Type != EmissionModule::kEmitOverDistance && !s.stopEmitting) {
            uint32_t rateCount = 0;
            const uint32_t n = ComputeEmission(t0, t1, step, rateCount);
            if (procedural) AddEmitRecord(t1, step, rateCount, n, uint32_t(k), recorded);
            else StartParticles(t1, step, rateCount, n, remaining);
        }
        s.accumulatedDt -= step;
        MergePendingParticles();
        // The external forces read the bounds.
        if (!procedural && step <= s.accumulatedDt && m_ExternalForces->enabled) ComputeBounds();
    }
    if (procedural) AgeRecordsMadeInSteps(olderRecords, k, step);
    // The steps stopped at the bound: what they did not take is dropped.
    if (step <= s.accumulatedDt) s.accumulatedDt = 0.0f;
}

void ParticleSystem::BringTimeIntoCycle() {
    // A looping time past the end (a script's, or one a clip shortened the cycle under) stands for
    // its place in the cycle: a step from there is not a wrap from the cycle's start, or a script
    // setting the time from a clock at every frame would fire the cycle's bursts at every step.
    if (!m_Settings.looping || !(m_State.t > m_Settings.lengthInSec)) return;
    // Time 12 in a cycle of 5 becomes 2. The loop count rises by one however many cycles were
    // passed.
    m_State.t = std::fmod(m_State.t, m_Settings.lengthInSec);
    m_State.loopCount += 1;
}

void ParticleSystem::UpdateTime(float step) {
    m_State.t += step;
    // Queued sub-emissions grow older with every step, so that each knows how long ago in this
    // update it was queued.
    for (PendingSubEmission& emission : m_State.subEmitters.queue) emission.age += step;
    if (m_Settings.looping) {
        if (m_State.t > m_Settings.lengthInSec) {
            m_State.t -= m_Settings.lengthInSec;
            // A fixed step may be longer than a short cycle.
            if (m_State.t > m_Settings.lengthInSec) m_State.t = std::fmod(m_State.t, m_Settings.lengthInSec);
            m_State.loopCount += 1;
        }
    } else {
        // Stops exactly at the length, which is what the end-of-cycle test in UpdateSteps compares
        // against.
        m_State.t = std::min(m_State.t, m_Settings.lengthInSec);
    }
}

uint32_t ParticleSystem::ComputeEmission(float t0, float t1, float dt, uint32_t& rateCount) {
    rateCount = 0;
    if (!m_Emission.enabled) return 0;
    uint32_t total = 0;
    // emissionState carries the fraction of a particle from one call to the next, and
    // InitNewParticles reads it to place the new ones within the step; the particles have to be
    // started before the next call changes it.
    m_Emission.ComputeEmissionCount(m_State.emissionState, total, rateCount, m_State.emitterVelocity, t0, t1, dt,
                                    m_Settings.lengthInSec);
    return total;
}

void ParticleSystem::StartParticles(float t, float dt, uint32_t rateCount, uint32_t count, int extraSteps) {
    if (count == 0) return;
    const size_t first = AddParticleRoom(m_Particles, count);
    const Matrix4x4f emitter = m_Settings.moveWithTransform ? Matrix4x4f() : m_State.localToWorld;
    InitNewParticles(m_Particles, first, emitter, dt, t, rateCount, extraSteps);
}

// Grows the buffer by up to `count` within the limit and returns the index of the first new
// particle. With a limit of 1000 and 990 held, a request for 25 adds 10 and returns 990. A
// negative limit counts as zero instead of turning into a huge unsigned number.
size_t ParticleSystem::AddParticleRoom(ParticleBuffer& buffer, size_t count) {
    const size_t first = buffer.GetParticleCount();
    const size_t newCount = std::min(first + count, size_t(std::max(m_Initial.maxNumParticles, 0)));
    if (!buffer.TryResize(newCount)) LowerLimitToHeld(newCount, first);
    // With a limit lowered below the particles held, the resize has shrunk the buffer; the smaller
    // index keeps the caller's range empty instead of past the end.
    return std::min(first, buffer.GetParticleCount());
}

void ParticleSystem::LowerLimitToHeld(size_t asked, size_t held) {
    ErrorStringObject(FormatString("Particle system cannot hold %zu particles: its limit becomes %zu.", asked, held),
                      GetInstanceID());
    // Lowering the limit keeps the next emission from asking for the same room, and reporting the
    // same failure, again.
    m_Initial.maxNumParticles = int32_t(held);
}

void ParticleSystem::InitNewParticles(ParticleBuffer& particles, size_t first, const Matrix4x4f& emitter, float dt,
                                      float t, uint32_t rateCount, int extraSteps) {
    m_Initial.InitParticles(m_Settings, m_State, particles, emitter, first, t);
    if (m_Shape.enabled) m_Shape.Start(m_State, particles, emitter, first);
    const float normalizedTime = t / m_Settings.lengthInSec;
    for (size_t i = first; i < particles.GetParticleCount(); ++i) {
        const float speed = m_Initial.startSpeed.Evaluate(normalizedTime, GetParticleRandom(particles.randomSeed[i], 0x96AA4DE3u));
        // Scales what the initial and shape modules left in the velocity, so it must follow both.
        // The inherited part is added after the scaling and is not multiplied by the start speed.
        particles.velocity[i] = particles.velocity[i] * speed + m_State.emitterVelocity * m_Initial.inheritVelocity;
    }
    const size_t end = particles.GetParticleCount();
    size_t count = end;
    for (size_t i = first; i < count;) {
        const size_t k = i - first;
        float frac = 0.0f;
        // How far back in the step a rate-based particle was born. With a spacing of 0.4 and a
        // carried fraction of 0.5, three particles get 0.2, 0.6 and 1.0; in a step of 0.02 they
        // are 0.004, 0.012 and 0.02 seconds old. Those past rateCount are born at the step's end.
        if (k < rateCount) frac = std::max(0.0f, std::min(1.0f, (float(k) + m_State.emissionState[1]) * m_State.emissionState[0]));
        const float h = frac * dt;
        UpdateModulesPreSimulation(particles, i, i + 1, h);
        // The emitter already stands where the frame ends, so the particle is moved back to where
        // it was at the birth. At 10 units a second, half a step of 0.02 back and with 3 steps
        // still to come, that is 3.5 * 0.02 * 10 = 0.7 units.
        particles.position[i] -= m_State.emitterVelocity * ((frac + float(extraSteps)) * dt);
        particles.lifetime[i] -= h;
        if (IsParticleDead(particles.lifetime[i])) {
            KillParticle(m_Settings, m_State, particles, i, count);
            // The index is not advanced, as the kill lowers the count and the slot must be looked
            // at again.
            continue;
        }
        particles.position[i] += (particles.velocity[i] + particles.animatedVelocity[i]) * h;
        if (particles.UsesRotationalSpeed()) particles.rotation[i] += particles.rotationalSpeed[i] * h;
        if (m_Sub->enabled) m_Sub->Update(m_Settings, m_State, particles, i, i + 1, h);
        ++i;
    }
    particles.ResizeKeepingAppended(count, end);
}

// The three parts depend on their order: the first sets the velocities that Integrate applies, and
// the last works on the moved positions of the survivors, whose number it reads anew.
void ParticleSystem::UpdateIncremental(ParticleBuffer& particles, size_t from, float dt) {
    UpdateModulesPreSimulation(particles, from, particles.GetParticleCount(), dt);
    Integrate(particles, from, dt);
    UpdateModulesPostSimulation(particles, from, dt);
}

void ParticleSystem::UpdateModulesPreSimulation(ParticleBuffer& particles, size_t from, size_t to, float dt) {
    m_Initial.Update(m_Settings, m_State, particles, from, to, dt);
    if (m_Rotation->enabled) m_Rotation->Update(particles, from, to);
    if (m_Velocity->enabled) m_Velocity->Update(m_Settings, m_State, particles, from, to);
    if (m_Force->enabled) m_Force->Update(m_Settings, m_State, particles, from, to, dt);
    if (m_ExternalForces->enabled) m_ExternalForces->Update(m_Settings, m_State, particles, from, to, dt);
    // After the forces, so that their push is limited too, and before the rotation by speed, which
    // thus finds the clamped velocity.
    if (m_ClampVelocity->enabled) m_ClampVelocity->Update(m_Settings, m_State, particles, from, to);
    if (m_RotationBySpeed->enabled) m_RotationBySpeed->Update(particles, from, to);
}

void ParticleSystem::UpdateModulesPostSimulation(ParticleBuffer& particles, size_t from, float dt) {
    if (m_Sub->enabled) m_Sub->Update(m_Settings, m_State, particles, from, particles.GetParticleCount(), dt);
    if (m_Collision->enabled) m_Collision->Update(m_Settings, m_State, particles, from, dt);
}

// Two passes: the dead are removed first and are handed to KillParticle where they stood before
// this step's move; only the survivors are then moved.
void ParticleSystem::Integrate(ParticleBuffer& p, size_t from, float dt) {
    const size_t end = p.GetParticleCount();
    size_t count = end;
    for (size_t i = from; i < count;) {
        p.lifetime[i] -= dt;
        if (IsParticleDead(p.lifetime[i])) KillParticle(m_Settings, m_State, p, i, count);
        else ++i;
    }
    p.ResizeKeepingAppended(count, end);
    // Runs to the survivors' count, not to the size of the buffer, which may include particles
    // appended during the kills.
    for (size_t i = from; i < count; ++i) {
        p.position[i] += (p.animatedVelocity[i] + p.velocity[i]) * dt;
        if (p.UsesRotationalSpeed()) p.rotation[i] += p.rotationalSpeed[i] * dt;
    }
}

void ParticleSystem::MergePendingParticles() {
    if (m_PendingParticles.GetParticleCount() == 0) return;
    // The pending particles fill the room the limit leaves: a system that is its own birth
    // sub-emitter merges at every step of a simulation, with no emission of its own to trim it.
    const size_t first = m_Particles.GetParticleCount();
    const size_t limit = size_t(std::max(m_Initial.maxNumParticles, 0));
    // Compared before subtracting, since the unsigned difference would wrap when more are held
    // than allowed. With a limit of 100, 90 held and 25 pending, 10 are kept and 15 dropped.
    const size_t room = first < limit ? limit - first : 0;
    if (m_PendingParticles.GetParticleCount() > room) m_PendingParticles.Resize(room);
    m_Particles.Resize(first + m_PendingParticles.GetParticleCount());
    // The last two arguments tell which optional arrays the main buffer has and needs filled for
    // the appended particles.
    m_Particles.AppendFrom(m_PendingParticles, first, m_Particles.UsesAxisOfRotation(),
                           m_Particles.GetNumEmitAccumulators() > 0);
    m_PendingParticles.Resize(0);
}

void ParticleSystem::FinishUpdate() {
    // The queue is flushed before the call that frees it, and the merge further down comes late
    // enough to take in what the flush may have left pending here.
    if (!m_State.subEmitters.queue.empty()) FlushPendingSubEmissions();
    m_State.subEmitters.Free();
    CollisionModule::FreeCache(m_State);
    ExternalForcesModule::FreeCache(m_State);
    MergePendingParticles();
    // A child's renderer is its parent's, whose own system may not be stepped to box it.
    if (ParticleSystemRenderer* renderer = GetDrawingRenderer()) renderer->UpdateCombinedBounds();
}

// Render time

void ParticleSystem::UpdateModulesNonIncremental(const ParticleBuffer& particles, ParticleRenderData& output,
                                                 size_t from, size_t to) const {
    // The render modules start from fresh copies at every call, so their changes never build up
    // from draw to draw and the simulated colours and sizes stay untouched.
    std::copy(particles.color.begin() + from, particles.color.begin() + to, output.colors + from);
    std::copy(particles.size.begin() + from, particles.size.begin() + to, output.sizes + from);
    if (m_Color->enabled) m_Color->Update(particles, output.colors, from, to);
    if (m_ColorBySpeed->enabled) m_ColorBySpeed->Update(particles, output.colors, from, to);
    if (m_Size->enabled) m_Size->Update(particles, output.sizes, from, to);
    if (m_SizeBySpeed->enabled) m_SizeBySpeed->Update(particles, output.sizes, from, to);
    if (m_UV->enabled) {
        // Sheet indices exist only once a system in the output needs them. If the first 100
        // particles belong to one without the module and the next system has it, the array is made
        // then and entries 0 to 99 are zeroed.
        if (output.sheetIndices == nullptr) {
            output.sheetStorage.resize(output.capacity);
            output.sheetIndices = output.sheetStorage.data();
            std::fill(output.sheetIndices, output.sheetIndices + from, 0.0f);
        }
        m_UV->Update(particles, output.sheetIndices, from, to);
    } else if (output.sheetIndices != nullptr) {
        // An earlier range has brought the array into being, so this one must fill its part
        // although its own module is off.
        std::fill(output.sheetIndices + from, output.sheetIndices + to, 0.0f);
    }
}

void ParticleSystem::GetNumTiles(int& x, int& y) const {
    // One tile by one stands for the whole texture when the module is off.
    x = y = 1;
    if (m_UV->enabled) m_UV->GetNumTiles(x, y);
}
