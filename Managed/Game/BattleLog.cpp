/*
 * Turns the battle's static events into log lines that start with "Battle:". Wire holds the one
 * list of subscriptions, which OnEnable calls with true and OnDisable with false, so both work
 * through the same pairs of event and handler. The handlers for shots, kills and coins first add
 * to a public counter and then write the new total; nothing here resets those counters when the
 * component is switched off and on. Update works apart from the events and reads the camera and
 * the enemies directly.
 */
#include "Managed/Game/BattleLog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// D is deduced from the two accessor functions, so the delegate's type has to fit the event. A new
// delegate is built for removal as well, which works because delegates compare by target and
// method, not by identity.
template <class D> void Toggle(bool on, void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&),
                               Game::BattleLog* self, const char* method) {
    (on ? add : remove)(BindDelegate<D>(self, method));
}

// This counts frames, not time: at 60 frames a second it is one second, at 30 it is two.
constexpr int32_t kViewFrames = 60;
// Shots aimed this far off the vertical, in degrees, say so.
constexpr float kAimShown = 0.5f;

std::string Text(OrvexEngine::Vector3 v) {
    char text[96];
    // snprintf cuts off text that would not fit, so huge coordinates lose their tail instead of
    // running past the buffer.
    std::snprintf(text, sizeof(text), "(%.3f, %.3f, %.3f)", double(v.x), double(v.y), double(v.z));
    return text;
}

// Rotation parts lie between -1 and 1, so they get five decimals where positions get three: a turn
// of 0.1 degrees has a part of only about 0.00087, which three decimals would show as 0.001.
std::string Text(OrvexEngine::Quaternion q) {
    char text[112];
    std::snprintf(text, sizeof(text), "(%.5f, %.5f, %.5f, %.5f)", double(q.x), double(q.y), double(q.z), double(q.w));
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void BattleLog::Update() {
    using namespace ORVEX_FILE_ID;
    const int32_t frame = OrvexEngine::Time::get_frameCount();
    const ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    // Passes on frames 0, 60, 120 and so on. Without a live main camera the enemy lines are left
    // out too, not just the camera's.
    if (frame % kViewFrames != 0 || !IsLive(camera)) return;
    // The lines of one snapshot share this prefix, so they can be picked out of the log by frame
    // number.
    const std::string at = "Battle: frame " + std::to_string(frame) + " ";
    const ScriptRef<OrvexEngine::Transform> view = camera->get_transform();
    // The cast drops the fraction of the field of view: 59.9 is written as 59.
    LogLine(at + "camera " + Text(view->get_position()) + " turned " + Text(view->get_rotation()) + " fov " +
            std::to_string(int(camera->get_fieldOfView())));
    // Searching for objects by type is slow, so it comes after the early return and runs on
    // snapshot frames only.
    const ScriptRef<ScriptArray> enemies = FindObjectsOfType(OrvexEngine::TypeOfClass<EnemyBehavior>());
    for (int32_t i = 0; i < enemies->GetLength(); ++i) {
        const ScriptRef<EnemyBehavior> enemy = script_cast<EnemyBehavior>(enemies->GetReference(i));
        LogLine(at + ToUtf8(enemy->get_gameObject()->get_name()) + " " + Text(enemy->get_transform()->get_position()) +
                (enemy->get_Dying() || enemy->get_Dead() ? " dying" : ""));
    }
}

void BattleLog::OnEnable() { Wire(true); }
void BattleLog::OnDisable() { Wire(false); }

// To log another event, add one line here and a handler whose parameters fit the event's delegate.
// The handler's name is passed as text, so a rename has to reach this list and the registration
// too.
void BattleLog::Wire(bool on) {
    using ORVEX_FILE_ID::Toggle;
    Toggle(on, &GameFlowController::add_CountdownTick, &GameFlowController::remove_CountdownTick, this, "OnCountdownTick");
    Toggle(on, &WaveDirector::add_WaveStarted, &WaveDirector::remove_WaveStarted, this, "OnWaveStarted");
    Toggle(on, &WaveDirector::add_WaveEnded, &WaveDirector::remove_WaveEnded, this, "OnWaveEnded");
    Toggle(on, &WeaponBehaviour::add_ChargeUsed, &WeaponBehaviour::remove_ChargeUsed, this, "OnShotFired");
    Toggle(on, &EnemyBehavior::add_EnemyKilled, &EnemyBehavior::remove_EnemyKilled, this, "OnEnemyKilled");
    Toggle(on, &CoinPickup::add_CoinPickedUp, &CoinPickup::remove_CoinPickedUp, this, "OnCoinPickedUp");
    Toggle(on, &GameFlowController::add_OutcomeShown, &GameFlowController::remove_OutcomeShown, this, "OnOutcomeShown");
    Toggle(on, &GameFlowController::add_LevelFailed, &GameFlowController::remove_LevelFailed, this, "OnLevelFailed");
    Toggle(on, &HUDController::add_TurnLeftPressed, &HUDController::remove_TurnLeftPressed, this, "OnTurnLeft");
    Toggle(on, &HUDController::add_TurnRightPressed, &HUDController::remove_TurnRightPressed, this, "OnTurnRight");
}

void BattleLog::OnCountdownTick(int32_t seconds) { LogLine("Battle: countdown " + std::to_string(seconds)); }

void BattleLog::OnWaveStarted(const ScriptRef<MajorWaveBase>& wave) {
    // A null wave is logged as number 0.
    LogLine("Battle: wave " + std::to_string(wave ? wave->WaveNumber() : 0) + " started");
}

void BattleLog::OnWaveEnded(bool last) { LogLine(last ? "Battle: the last wave ended" : "Battle: a wave ended"); }

// Every shot of the player's weapons uses one charge. A shot the mount aims off the vertical says
// by how much.
void BattleLog::OnShotFired(const ScriptRef<ScriptString>&) {
    // The counter goes up before it is written, so the number includes this shot.
    std::string line = "Battle: shot " + std::to_string(++shots);
    // Only the z angles of the aim and the mount are compared.
    const float aim = EnemyBehavior::AngleDelta(PlayerVehicle::get_AimRotation().get_eulerAngles().z,
                                                PlayerVehicle::get_MountRotation().get_eulerAngles().z);
    // The limit holds for both sides while the text keeps the sign: -3.24 adds " aimed at -3.2
    // degrees", and 0.4 adds nothing.
    if (std::fabs(aim) >= ORVEX_FILE_ID::kAimShown) {
        char angle[48];
        std::snprintf(angle, sizeof(angle), " aimed at %.1f degrees", double(aim));
        line += angle;
    }
    LogLine(line);
}

void BattleLog::OnEnemyKilled(const ScriptRef<EnemyBehavior>& enemy) {
    // The null test lets a kill without an enemy still be counted and logged.
    const std::string name = enemy ? ToUtf8(enemy->get_gameObject()->get_name()) : "an enemy";
    LogLine("Battle: kill " + std::to_string(++kills) + " (" + name + ")");
}

// Logs the running total, not the single pickup: with 10 coins so far, an amount of 5 writes
// "coins 15". Both flags are ignored, so a pickup counts whatever they say.
void BattleLog::OnCoinPickedUp(uint32_t amount, bool, bool) {
    coins += int32_t(amount);
    LogLine("Battle: coins " + std::to_string(coins));
}

// Each wave but the last ends in its results too; only the last one's are the won level's.
void BattleLog::OnOutcomeShown(bool won) { LogLine(won ? "Battle: won" : "Battle: wave results shown"); }

void BattleLog::OnLevelFailed() { LogLine("Battle: failed, no lives left"); }

void BattleLog::OnTurnLeft() { LogLine("Battle: driving left"); }
void BattleLog::OnTurnRight() { LogLine("Battle: driving right"); }

}  // namespace Game

// The parameter names are listed in order, including those the definitions above leave unnamed.
ORVEX_REGISTER(Game::BattleLog, Game::kGameImage, "", "BattleLog") {
    c.field(ORVEX_FIELD(Public, shots)).field(ORVEX_FIELD(Public, kills)).field(ORVEX_FIELD(Public, coins))
     .method(ORVEX_METHOD(Public, OnCountdownTick), {"seconds"}).method(ORVEX_METHOD(Public, OnWaveStarted), {"wave"})
     .method(ORVEX_METHOD(Public, OnWaveEnded), {"last"}).method(ORVEX_METHOD(Public, OnShotFired), {"weapon"})
     .method(ORVEX_METHOD(Public, OnEnemyKilled), {"enemy"})
     .method(ORVEX_METHOD(Public, OnCoinPickedUp), {"amount", "counted", "shown"})
     .method(ORVEX_METHOD(Public, OnOutcomeShown), {"won"}).method(ORVEX_METHOD(Public, OnLevelFailed))
     .method(ORVEX_METHOD(Public, OnTurnLeft)).method(ORVEX_METHOD(Public, OnTurnRight))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
