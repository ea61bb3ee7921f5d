// The component that simulates one particle effect: it emits over a cycle of fixed duration
// (once or looping), steps its particles in sub-steps through its modules on a worker job once
// per frame, and keeps the bounds its renderer draws with. Playing systems sit in one
// process-wide active list that the player loop updates.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Particles/EmissionModule.h"
#include "Runtime/Particles/InitialModule.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ShapeModule.h"

class ClampVelocityModule;
class CollisionModule;
class ColorBySpeedModule;
class ColorModule;
class ExternalForcesModule;
class ForceModule;
class UVModule;
class RotationBySpeedModule;
class RotationModule;
class SizeBySpeedModule;
class SizeModule;
class SubModule;
class VelocityModule;
class ParticleSystemRenderer;
struct ParticleRenderData;
struct PendingSubEmission;

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(MemoryLabel label);
    ~ParticleSystem() override;

    void FinishLoad(int awakeMode) override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassParticleSystem; }
    void Deactivate(int operation) override;

    // Lifecycle, main thread.
    void Play(bool autoPrewarm = true);
    void Stop();
    void Pause();
    void Clear(bool updateBounds = true);
    bool IsAlive() const;
    void Emit(int count);
    void Simulate(float time, bool restart);
    // Replaces the particles by n script records; lifetimes above the start lifetime are lowered
    // in the records themselves.
    void SetParticles(ScriptParticle* records, int n);

    // Script accessors.
    float GetStartDelay() const { return m_Settings.startDelay; }
    // Any time is kept, beyond the cycle too (the steps wrap or clamp it), but one that is no number.
    void SetTime(float t);
    int GetParticleCount() const { return int(m_Particles.GetParticleCount()); }
    void SetEmissionEnabled(bool enabled);
    void SetEmissionRate(float rate);
    float GetStartLifetime() const { return m_Initial.startLifetime.scalar; }

    // The frame, main thread: prepare and start the jobs, finish them, and the wait between.
    static void BeginUpdateAll(float deltaTime);
    static void EndUpdateAll();
    static void SyncJobs();
    static size_t GetActiveCount();
    static ParticleSystem* GetActiveSystem(size_t index);
    int GetActiveIndex() const { return m_ActiveIndex; }

    // Bounds, procedural simulation and culling.
    void UpdateBounds();
    // Particles placed from a script, which the system may not be stepped to box before they are
    // drawn (paused, or a frame too short to step): the box, and its renderer's, at once.
    void UpdateBoundsAndRenderer();
    // The largest factor the size modules put on a particle's size as it is drawn.
    float GetDrawnSizeFactor() const;
    // How far the box reaches past the particles' positions to hold their quads.
    float GetSizeMargin() const;
    bool CheckSupportsProcedural() const;
    bool IsProcedural() const;
    void OnRendererBecameVisible();
    void OnRendererBecameInvisible();
    void Cull();

    // Render time: colours, sizes and sheet positions of particles [from, to) of `particles`.
    void UpdateModulesNonIncremental(const ParticleBuffer& particles, ParticleRenderData& output, size_t from,
                                     size_t to) const;
    void GetNumTiles(int& x, int& y) const;
    // Mesh drawing needs rotation axes in both buffers.
    void UseAxisOfRotation();

    // Puts the particles of one sub-emission into this system: its pending buffer while another
    // system's update runs, else its main buffer, advanced by the whole fixed steps the emission
    // waited in the queue.
    void EmitSubEmission(const PendingSubEmission& emission, bool toPending);

    // The longest life a chain of sub-emitters adds after `base`; a chain that leads back to a
    // system already on it ends there.
    float CalculateSubEmitterMaxLifetime(float base) const;

    ParticleBuffer& GetParticles() { return m_Particles; }
    const ParticleBuffer& GetParticles() const { return m_Particles; }
    ParticleBuffer& GetPendingParticles() { return m_PendingParticles; }
    ParticleSystemMainSettings& GetSettings() { return m_Settings; }
    const ParticleSystemMainSettings& GetSettings() const { return m_Settings; }
    ParticleSystemRunState& GetState() { return m_State; }
    const ParticleSystemRunState& GetState() const { return m_State; }
    InitialModule& GetInitialModule() { return m_Initial; }
    ShapeModule& GetShapeModule() { return m_Shape; }
    EmissionModule& GetEmissionModule() { return m_Emission; }
    SizeModule& GetSizeModule() { return *m_Size; }
    RotationModule& GetRotationModule() { return *m_Rotation; }
    VelocityModule& GetVelocityModule() { return *m_Velocity; }
    ForceModule& GetForceModule() { return *m_Force; }
    SizeBySpeedModule& GetSizeBySpeedModule() { return *m_SizeBySpeed; }
    RotationBySpeedModule& GetRotationBySpeedModule() { return *m_RotationBySpeed; }
    ColorModule& GetColorModule() { return *m_Color; }
    UVModule& GetUVModule() { return *m_UV; }
    ExternalForcesModule& GetExternalForcesModule() { return *m_ExternalForces; }
    ClampVelocityModule& GetClampVelocityModule() { return *m_ClampVelocity; }
    ColorBySpeedModule& GetColorBySpeedModule() { return *m_ColorBySpeed; }
    CollisionModule& GetCollisionModule() { return *m_Collision; }
    int GetFrameRayBudget() const { return m_FrameRayBudget; }
    SubModule& GetSubModule() { return *m_Sub; }
    const SubModule& GetSubModule() const { return *m_Sub; }
    ParticleSystemRenderer* GetRenderer() const;
    // The renderer that draws this system: its own, or, for a child without one, the renderer of
    // the nearest system above it that gathers it.
    ParticleSystemRenderer* GetDrawingRenderer() const;
    // The system on the parent transform, if any.
    ParticleSystem* GetParentSystem() const;

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ParticleSystem)

private:
    friend struct ParticleSystemJob;

    void AddToActiveList();
    void RemoveFromActiveList();
    void StartIfStopped();
    void AutoPrewarm();
    bool CalculatePrewarmTime(float time, float& outTime);
    // Every module's bounds and fast curve forms, after a read or an animated write.
    void CheckSettingsConsistency();
    // After a clip wrote one of its fields: the checks of a read, and whether the closed form
    // still applies.
    void FollowAnimatedSettings();
    float SubEmitterMaxLifetimeOnPath(float base, const ParticleSystem** path, int depth) const;
    void UpdateImmediate(float dt, bool fixedStep, bool procedural);

    // The update (worker or main thread between PrepareForUpdate and FinishUpdate).
    void PrepareForUpdate(float dt, bool fixedStep);
    void Update(float dt, bool fixedStep, bool procedural, int rayBudget);
    void UpdateSteps(float step, bool procedural);
    void BringTimeIntoCycle();
    void UpdateTime(float step);
    uint32_t ComputeEmission(float t0, float t1, float dt, uint32_t& rateCount);
    void StartParticles(float t, float dt, uint32_t rateCount, uint32_t count, int extraSteps);
    // Grows `buffer` by up to `count` particles within the limit and answers the first new one.
    size_t AddParticleRoom(ParticleBuffer& buffer, size_t count);
    // A limit beyond the memory at hand: the system keeps the `held` particles it has (no more than
    // its limit), and asks no more.
    void LowerLimitToHeld(size_t asked, size_t held);
    void InitNewParticles(ParticleBuffer& particles, size_t first, const Matrix4x4f& emitter, float dt, float t,
                          uint32_t rateCount, int extraSteps);
    void UpdateIncremental(ParticleBuffer& particles, size_t from, float dt);
    void UpdateModulesPreSimulation(ParticleBuffer& particles, size_t from, size_t to, float dt);
    void Integrate(ParticleBuffer& particles, size_t from, float dt);
    void UpdateModulesPostSimulation(ParticleBuffer& particles, size_t from, float dt);
    void MergePendingParticles();
    void FinishUpdate();
    void SampleTransform();
    // The placement the last update sampled; a call between updates samples the transform as it
    // stands now and gives the run its own back afterwards.
    struct Placement {
        Matrix4x4f localToWorld, worldToLocal;
        Vector3f emitterScale;
    };
    Placement SampleTransformKeeping();
    void RestorePlacement(const Placement& kept);
    float GetStepSize(bool fixedStep, float dt) const;

    // Sub-emitters (main thread): their settings copied for this update, the estimate of the
    // queue, and the queued emissions run after the jobs.
    int PrepareSubEmitterData();
    size_t EstimateSubEmissionCapacity(float dt, bool fixedStep);
    void FlushPendingSubEmissions();

    // World collision: the frame's share of the quality level's ray budget, and the messages.
    static void DistributeRaycastBudget();
    bool UsesWorldCollisionThisFrame() const;
    // Its job reads the physics scene: it has a budget, or casts for every particle it holds,
    // those it emits in the frame too, whatever its budget.
    bool CastsRaysThisFrame() const;
    void SendCollisionMessages();

    uint64_t CountRecordedParticles() const;
    // `recorded` is the particle count of all records, kept up to date; `madeAtStep` is held in
    // the record's `reserved` until AgeRecordsMadeInSteps.
    void AddEmitRecord(float t, float dt, uint32_t rateCount, uint32_t count, uint32_t madeAtStep, uint64_t& recorded);
    void AgeRecordsMadeInSteps(size_t first, int steps, float step);
    void UpdateProcedural();

    // What the bounds read of the renderer, taken on the main thread before an update: a job
    // never looks at the game object, whose components a late-update script may add or destroy
    // while the jobs run.
    struct RendererView {
        bool stretched = false;
        float velocityScale = 0.0f;
        float lengthScale = 0.0f;
    };
    void SampleRenderer();
    // The bounds with the renderer as last sampled.
    void ComputeBounds();
    // After the transform and gravity were sampled again: a local space scaled or turned, or a
    // gravity changed, since `before` boxes its living particles from their places for one
    // longest lifetime.
    void HoldParticleBoxIfSpaceChanged(const Matrix4x4f& before, const Vector3f& gravityBefore);
    bool IsProceduralWith(bool stretched) const;
    // A culled system: the time it would have run since its restart, and whether a one-shot one
    // would be over by now.
    float CulledRunTime() const;
    bool CulledCycleIsOver() const;

    ParticleBuffer m_Particles;
    ParticleBuffer m_PendingParticles;
    ParticleSystemMainSettings m_Settings;
    ParticleSystemRunState m_State;
    InitialModule m_Initial;
    ShapeModule m_Shape;
    EmissionModule m_Emission;
    std::unique_ptr<SizeModule> m_Size;
    std::unique_ptr<RotationModule> m_Rotation;
    std::unique_ptr<VelocityModule> m_Velocity;
    std::unique_ptr<ForceModule> m_Force;
    std::unique_ptr<SizeBySpeedModule> m_SizeBySpeed;
    std::unique_ptr<RotationBySpeedModule> m_RotationBySpeed;
    std::unique_ptr<SubModule> m_Sub;
    std::unique_ptr<ColorModule> m_Color;
    std::unique_ptr<UVModule> m_UV;
    std::unique_ptr<ExternalForcesModule> m_ExternalForces;
    std::unique_ptr<ClampVelocityModule> m_ClampVelocity;
    std::unique_ptr<ColorBySpeedModule> m_ColorBySpeed;
    std::unique_ptr<CollisionModule> m_Collision;
    float m_JobDt = 1.0f;
    int32_t m_LastCollisionQuality = 0;
    int32_t m_CollisionSkipReset = 0;
    int32_t m_CollisionSkipCounter = 0;
    int32_t m_FrameRayBudget = 0;
    int32_t m_ActiveIndex = -1;
    RendererView m_RendererView;
};

// The fixed time step of simulations (the time manager's, else 0.02 s).
float GetParticleFixedTimeStep();
