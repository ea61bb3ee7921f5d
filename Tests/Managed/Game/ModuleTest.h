// Module-driven enemies in a battle field: an enemy that keeps the events its modules send, with a
// module of the tested class on its own object, the shared game pool for the shots, and the
// scene's frames.
#pragma once
#include <gtest/gtest.h>

#include "Managed/Game/BattleController.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/ModuleEnemy.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace OrvexTest {

template <class M> struct ModuleEnemyWith {
    ScriptRef<ModuleEnemy> enemy;
    ScriptRef<M> module;
};

class ModuleTest : public testing::Test {
protected:
    void SetUp() override {
        ModuleEnemy::Take();
        scene.RunFrame();
    }
    void TearDown() override {
        ModuleEnemy::Take();
        Game::BattleController::instance = nullptr;
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) { return battle.Add<T>(gameObject); }
    // An awake enemy spawned without a path at that orbit angle and radius, with an unbound module.
    template <class M> ModuleEnemyWith<M> Make(const char* name, float angle = 0.0f, float radius = 10.0f) {
        GameObject& object = scene.Make(name, false);
        ScriptRef<ModuleEnemy> enemy = Add<ModuleEnemy>(object);
        enemy->get_gameObject()->SetActive(true);
        scene.RunFrame();
        enemy->Spawn(0, nullptr, angle, radius, 0, 0, ScriptString::FromUtf8("spawner"), false);
        return {enemy, Add<M>(object)};
    }
    // The battle controller the aim and attack modules look for, at that position.
    ScriptRef<Game::BattleController> Battle(OrvexEngine::Vector3 at) {
        ScriptRef<Game::BattleController> controller = Add<Game::BattleController>(scene.Make("Battle"));
        controller->get_transform()->set_position(at);
        return controller;
    }
    void Frames(int count) { battle.Frames(count); }
    float Now() { return OrvexEngine::Time::get_time(); }
    float Dt() { return OrvexEngine::Time::get_deltaTime(); }

    BehaviourScene scene;
    BattleWorld battle{scene};
};

}  // namespace OrvexTest
