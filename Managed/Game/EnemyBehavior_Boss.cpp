/*
 * Shows a boss by switching its game object on, and raises a static signal that carries no
 * argument, so listeners learn that a boss signalled but not which one.
 */
#include "Managed/Game/EnemyBehavior_Boss.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyBehavior_Boss::Reveal() {
    LogLine("Boss revealed");
    get_gameObject()->SetActive(true);
}

void EnemyBehavior_Boss::RaiseBossSignal() { RaiseEvent(BossSignal); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_Boss, Game::kGameImage, "", "EnemyBehavior_Boss") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, BossSignal)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Reveal)).method(ORVEX_METHOD(Public, RaiseBossSignal));
}
