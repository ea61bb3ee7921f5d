// Staged blasts in a behaviour scene: prefabs with and without particles, pieces, groups, and the
// seconds from a blast's start to its destruction.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/BlastPiece.h"
#include "Managed/SecondaryScripts/BlastSequence.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace SecondaryTests {

using SecondaryGame::BlastPiece;
using SecondaryGame::BlastSequence;
using SecondaryGame::QualityLevel;
using SecondaryGame::QualityLevelManager;

inline double GameTime() { return GetTimeManager().GetCurTime(); }
// A script reference can outlive its engine object, so Lifetime and the tests ask the engine's own
// conversion to bool whether the object still exists.
inline bool Alive(const ScriptRef<OrvexEngine::GameObject>& object) { return OrvexEngine::Object::op_Implicit(object); }

class Blasts : public testing::Test {
protected:
    void SetUp() override { scene.RunFrame(); }
    // The spawned pieces are the blasts' own; the scene takes only what it made.
    void TearDown() override {
        // The level is static and would otherwise carry over into the next test.
        QualityLevelManager::currentLevel = QualityLevel::Full;
        // A name may stand here twice, when a test makes the same prefab again; the second pass
        // then finds no clone left.
        for (const std::string& name : prefabNames) {
            const auto clone = ScriptString::FromUtf8((name + "(Clone)").c_str());
            // Find gives one clone at a time. The destruction has to be immediate: with a deferred
            // one, Find would return the same object again and the loop would not end.
            while (ScriptRef<OrvexEngine::GameObject> found = OrvexEngine::GameObject::Find(clone))
                OrvexEngine::Object::DestroyImmediate(found);
        }
    }
    // A prefab whose particles live at most `energy` seconds (none without).
    ScriptRef<OrvexEngine::GameObject> Prefab(const char* name, float energy) {
        GameObject& object = scene.Make(name);   // active, so that its clones can be found by name
        prefabNames.push_back(name);
        // An energy of 0 leaves the prefab without any emitter, not with an emitter of zero
        // energy.
        if (energy > 0) {
            std::string error;
            auto* emitter = static_cast<::ParticleEmitter*>(AddComponentByName(object, "EllipsoidParticleEmitter", &error));
            EXPECT_NE(emitter, nullptr) << error;
            emitter->maxEnergy = energy;
        }
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // Sets only the fields of the piece; nothing is spawned until a blast that holds it in a group
    // has run past the delay.
    static ScriptRef<BlastPiece> Piece(const ScriptRef<OrvexEngine::GameObject>& prefab, float delay, float height = 0,
                                      bool highOnly = false) {
        ScriptRef<BlastPiece> piece = New<BlastPiece>();
        piece->prefab = prefab;
        piece->delay = delay;
        piece->heightOffset = height;
        piece->highQualityOnly = highOnly;
        return piece;
    }
    // The array is created at the exact length of the list and filled in order, so it has no null
    // entries unless the caller passes some.
    static BlastSequence::Pieces Group(std::initializer_list<ScriptRef<BlastPiece>> pieces) {
        auto group = ScriptArrayOf<ScriptRef<BlastPiece>>::Create(static_cast<int32_t>(pieces.size()));
        int32_t i = 0;
        for (const ScriptRef<BlastPiece>& piece : pieces) group->Set(i++, piece);
        return group;
    }
    GameObject& BlastObject() {
        // Made inactive, so that a test can add the blast, fill its groups and attach a sound
        // before Activate lets it start.
        GameObject& object = scene.Make("blast", false);
        // Away from the origin, so that a piece spawned at the blast's position can be told from
        // one left at zero.
        object.GetTransformPtr()->SetPosition(Vector3f(2, 1, 0));
        return object;
    }
    ScriptRef<BlastSequence> Blast(GameObject& object) {
        return ScriptRef<BlastSequence>::FromObject(scene.Add(object, BlastSequence::StaticClass()).GetInstance());
    }
    // Seconds from the blast's start to its destruction.
    double Lifetime(GameObject& object) {
        // Taken before the blast runs: once it destroys its object, the native reference must not
        // be used, and the loop below asks only this wrapper.
        const auto self = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
        object.Activate();
        scene.RunFrame();   // its start
        // Read after the start frame, so the frame that starts the blast is not part of the
        // result.
        const double start = GameTime();
        while (Alive(self) && GameTime() < start + 12) scene.RunFrame(3);
        // The result can run over by up to one RunFrame(3) step, which the callers' tolerance of
        // 0.1 allows for. A blast that never goes gives about 12 and fails the comparison instead
        // of hanging the test.
        return GameTime() - start;
    }
    // Looks for the clone's name, so the prefab itself, active in the same scene under its plain
    // name, does not count as spawned.
    static bool Spawned(const char* name) {
        return Alive(OrvexEngine::GameObject::Find(ScriptString::FromUtf8((std::string(name) + "(Clone)").c_str())));
    }
    OrvexTest::BehaviourScene scene;
    std::vector<std::string> prefabNames;
};

}  // namespace SecondaryTests
