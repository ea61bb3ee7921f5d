// A script's per-frame transform work on 1,000 transforms (read and write position and rotation,
// Translate, Rotate) through the managed Transform, against the same engine operations called
// from C++ on the same scene. Goal: the managed path within 1.5x of the C++ one.
#include <benchmark/benchmark.h>

#include <vector>

#include "Bench/Managed/OrvexEngine/ManagedOverEngineRatio.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using ManagedTransform = OrvexEngine::Transform;

constexpr int kTransformCount = 1000;

struct Scene {
    std::vector<Transform*> engine;
    std::vector<ScriptRef<ManagedTransform>> managed;
};

Scene& GetScene() {
    static Scene scene = [] {
        Scene made;
        OrvexTest::StartObjectModel();
        if (!OrvexTest::StartEngineAssembly()) return made;
        for (int i = 0; i < kTransformCount; ++i) {
            Transform* transform = CreateGameObject("Mover", "Transform", nullptr)->GetTransformPtr();
            made.engine.push_back(transform);
            made.managed.push_back(ScriptRef<ManagedTransform>::FromObject(ObjectToScriptingObject(transform)));
        }
        return made;
    }();
    return scene;
}

const Vector3 kStep{0.01f, 0.0f, 0.02f};
const Vector3 kTurn{0.0f, 1.0f, 0.0f};

void ManagedFrame(Scene& scene) {
    for (const ScriptRef<ManagedTransform>& t : scene.managed) {
        const Vector3 position = t->get_position();
        const Quaternion rotation = t->get_rotation();
        t->set_position(position + kStep);
        t->set_rotation(rotation);
        t->Translate(kStep);
        t->Rotate(kTurn);
    }
}

// The engine calls the managed members above end in, in the same order and with the same values;
// the turn is made per call and just before the local rotation is read, as Rotate makes it.
void EngineFrame(Scene& scene) {
    const Vector3f step(kStep.x, kStep.y, kStep.z);
    for (Transform* t : scene.engine) {
        const Vector3f position = t->GetPosition();
        const Quaternionf rotation = t->GetRotation();
        t->SetPosition(position + step);
        t->SetRotation(rotation);
        t->SetPosition(t->GetPosition() + t->TransformDirection(step));
        Quaternionf turn;
        EulerToQuaternion(Vector3f(kTurn.x, kTurn.y, kTurn.z) * Quaternion::kRadiansPerDegree, turn);
        t->SetLocalRotation(t->GetLocalRotation() * turn);
    }
}

void ManagedTransformFrame(benchmark::State& state) {
    Scene& scene = GetScene();
    for (auto _ : state) ManagedFrame(scene);
    state.SetItemsProcessed(state.iterations() * kTransformCount);
}
BENCHMARK(ManagedTransformFrame);

void EngineTransformFrame(benchmark::State& state) {
    Scene& scene = GetScene();
    for (auto _ : state) EngineFrame(scene);
    state.SetItemsProcessed(state.iterations() * kTransformCount);
}
BENCHMARK(EngineTransformFrame);

// Both paths in one run: microseconds per frame and their ratio.
void ManagedOverEngineRatio(benchmark::State& state) {
    Scene& scene = GetScene();
    OrvexBench::MeasureManagedOverEngine(state, [&] { ManagedFrame(scene); }, [&] { EngineFrame(scene); });
}
BENCHMARK(ManagedOverEngineRatio);

}}  // namespace ::ORVEX_FILE_ID
