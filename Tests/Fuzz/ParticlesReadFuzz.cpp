// Reads arbitrary bytes into one component of a game object that carries a particle system and its
// renderer, the legacy emitter, animator and renderer, or the legacy animation component, with the
// binary read transfer; finishes loading as the loader does, runs what was read for a few steps,
// builds the quads the renderers draw from it and frees everything. The first byte picks the component.
#include <cstdlib>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleQuads.h"
#include "Runtime/Particles/ParticleRenderData.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

struct Target {
    int classID;
    std::vector<int> companions;
};

const Target kTargets[] = {
    {kClassParticleSystem, {kClassParticleSystemRenderer}},
    {kClassParticleSystemRenderer, {kClassParticleSystem}},
    {kClassEllipsoidParticleEmitter, {kClassParticleAnimator, kClassParticleRenderer}},
    {kClassParticleAnimator, {kClassEllipsoidParticleEmitter, kClassParticleRenderer}},
    {kClassParticleRenderer, {kClassEllipsoidParticleEmitter, kClassParticleAnimator}},
    {kClassAnimation, {}},
};

void StartTime() {
    static const bool started = [] {
        SetManagerPtrInContext(kTimeManagerIndex, Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        return true;
    }();
    (void)started;
}

void Run(GameObject& gameObject) {
    if (auto* system = static_cast<ParticleSystem*>(gameObject.QueryComponentDerived(kClassParticleSystem))) {
        system->Simulate(0.25f, true);
        system->Simulate(0.1f, false);
        system->Emit(3);
        system->Simulate(0.05f, false);
        // What a draw computes: the render-time modules over the particles, sorted as the renderer sorts.
        ParticleBuffer& particles = system->GetParticles();
        const size_t count = particles.GetParticleCount();
        std::vector<ColorRGBA32> colors(count);
        std::vector<float> sizes(count);
        ParticleRenderData data{colors.data(), sizes.data(), nullptr, count};
        auto* renderer = static_cast<ParticleSystemRenderer*>(gameObject.QueryComponentDerived(kClassParticleSystemRenderer));
        if (renderer != nullptr) SortParticles(particles, renderer->GetSettings().sortMode, Matrix4x4f(), nullptr);
        system->UpdateModulesNonIncremental(particles, data, 0, count);
        // And the quads it builds from them, by the renderer's settings, for a moving camera.
        if (renderer != nullptr) {
            int tilesX = 1, tilesY = 1;
            system->GetNumTiles(tilesX, tilesY);
            ParticleCameraView camera;
            camera.velocity = Vector3f(3.0f, 0.0f, -1.0f);
            Matrix4x4f view, invView;
            view.SetTranslate(Vector3f(0.0f, 0.0f, -10.0f));
            BillboardParams params;
            SetupBillboardParams(params, invView, view, camera, renderer->GetSettings(), tilesX, tilesY, false);
            std::vector<ParticleQuadVertex> quads(count * 4);
            GenerateParticleQuads(params, renderer->GetSettings(), invView, view, particles, data, quads.data(), 0, count);
        }
    }
    if (auto* emitter = static_cast<ParticleEmitter*>(gameObject.QueryComponentDerived(kClassEllipsoidParticleEmitter))) {
        emitter->SetEmit(true);
        for (int i = 0; i < 3; ++i) emitter->Update(0.05f);
        if (auto* renderer = static_cast<ParticleRenderer*>(gameObject.QueryComponentDerived(kClassParticleRenderer))) {
            std::vector<LegacyParticleVertex> quads(emitter->GetParticles().size() * 4);
            Matrix4x4f view;
            view.SetIdentity();
            renderer->BuildQuads(*emitter, view, quads.data());
        }
    }
    if (auto* animation = static_cast<Animation*>(gameObject.QueryComponentDerived(kClassAnimation))) {
        animation->PlayDefault(kPlayModeAllLayers);
        const double now = GetTimeManager().GetCurTime();
        for (int i = 1; i <= 3; ++i) animation->UpdateAnimation(now + 0.4 * i);
        animation->Sample();
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    StartTime();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const Target& target = kTargets[data[0] % (sizeof(kTargets) / sizeof(kTargets[0]))];
    GameObject* gameObject = CreateGameObject("Fuzz", "Transform", nullptr);
    for (int companion : target.companions)
        if (AddComponent(*gameObject, companion, nullptr, nullptr) == nullptr) std::abort();
    // A particle system brings its renderer along.
    Component* component = gameObject->QueryComponentExactClassID(target.classID);
    if (component == nullptr) component = static_cast<Component*>(AddComponent(*gameObject, target.classID, nullptr, nullptr));
    if (component == nullptr) std::abort();
    OrvexFuzz::ReadComponentOn(*component, *gameObject, data, size);
    Run(*gameObject);
    DestroyObjectHighLevel(gameObject, true);
    return 0;
}
