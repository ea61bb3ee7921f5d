// The battle controller over the player's vehicle: its context is the vehicle's rig, its turning
// drives the vehicle until the level is won, and a stun or a death cancels the turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Keeps the names of the turn-cancel events it hears.
class TurnListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TurnListener);
public:
    // One static list serves every listener, so it outlives a test; TearDown empties it so that no
    // names carry over into the next comparison.
    static inline std::vector<std::string> heard;
    void OnCancelled() { heard.push_back("cancelled"); }
    void OnInterrupted() { heard.push_back("interrupted"); }
};

}  // namespace OrvexTest

// The stun test binds these handlers by their names as strings, so renaming a method means
// changing those strings too.
ORVEX_REGISTER(OrvexTest::TurnListener, OrvexTest::kTestScriptsImage, "", "TurnListener") {
    c.method(ORVEX_METHOD(Public, OnCancelled)).method(ORVEX_METHOD(Public, OnInterrupted));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::TurnListener;
using Lines = std::vector<std::string>;

class BattleControllerTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        GameObject& vehicleObject = scene.Make("vehicle");
        GameObject& rigObject = scene.MakeChild("rig", vehicleObject);
        vehicle = ScriptRef<PlayerVehicle>::FromObject(scene.Add(vehicleObject, PlayerVehicle::StaticClass()).GetInstance());
        // The rig is made as a native object, so its script wrapper is fetched first and the
        // transform is taken from that.
        vehicle->rig = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&rigObject))->get_transform();
        vehicle->rig->set_position(OrvexEngine::Vector3{0.0f, 10.0f, 0.0f});
        battle = ScriptRef<BattleController>::FromObject(scene.Add(scene.Make("battle"), BattleController::StaticClass()).GetInstance());
        // The frame runs only once the rig is set and both components exist, so their first-frame
        // work finds the vehicle complete.
        scene.RunFrame();
    }
    void TearDown() override {
        // These statics outlast the scene, so they are cleared before the base tears it down, and
        // the next test starts without handles to this one's objects.
        BattleController::instance = nullptr;
        PlayerVehicle::Current = nullptr;
        TurnListener::heard.clear();
        GameWorldTest::TearDown();
    }
    ScriptRef<PlayerVehicle> vehicle;
    ScriptRef<BattleController> battle;
};

TEST_F(BattleControllerTest, ItsContextIsTheVehiclesRigAndItIsTheSceneInstance) {
    // No test assigns the instance, so a match shows it was set during SetUp.
    EXPECT_EQ(BattleController::instance.Get(), battle.Get());
    battle->SetupModelAnimations();
    EXPECT_EQ(battle->context.Get(), static_cast<ScriptObject*>(vehicle->rig.Get()));
}

TEST_F(BattleControllerTest, TurningDrivesTheVehicleEitherWayUntilTheLevelIsWon) {
    // The second argument picks the direction: 1 negates the amount, so 1.0 becomes a target of
    // -1.0, while 0 further down keeps 0.5 as it is.
    battle->BeginTurn(1.0f, 1);
    EXPECT_TRUE(vehicle->isDriving);
    EXPECT_FLOAT_EQ(vehicle->driveTarget, -1.0f);
    battle->EndTurn();
    EXPECT_FALSE(vehicle->isDriving);
    battle->BeginTurn(0.5f, 0);
    EXPECT_FLOAT_EQ(vehicle->driveTarget, 0.5f);
    // No EndTurn comes first, so it is the win itself that must stop the turn in progress.
    battle->OnLevelWon();
    EXPECT_TRUE(battle->battleStopped);
    EXPECT_FALSE(vehicle->isDriving);
    battle->BeginTurn(1.0f, 0);
    EXPECT_FALSE(vehicle->isDriving);
}

TEST_F(BattleControllerTest, AStunCancelsTheTurnAndADeathInterruptsItWhileEnabled) {
    ScriptRef<TurnListener> listener = New<TurnListener>();
    BattleController::add_TurnCancelled(BindDelegate<System::Action<>>(listener, "OnCancelled"));
    BattleController::add_TurnInterrupted(BindDelegate<System::Action<>>(listener, "OnInterrupted"));
    vehicle->Stun();
    // The event is raised directly, which tests the controller's reaction without having to kill
    // the vehicle.
    RaiseEvent(PlayerVehicle::Died);
    battle->set_enabled(false);
    // A controller still listening while disabled would add a second "cancelled", and the exact
    // comparison at the end would fail.
    vehicle->Stun();
    BattleController::remove_TurnCancelled(BindDelegate<System::Action<>>(listener, "OnCancelled"));
    BattleController::remove_TurnInterrupted(BindDelegate<System::Action<>>(listener, "OnInterrupted"));
    EXPECT_EQ(TurnListener::heard, (Lines{"cancelled", "interrupted"}));
}

}}  // namespace ::ORVEX_FILE_ID
