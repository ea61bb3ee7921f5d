/*
 * Tests the modules that move an enemy's orbit radius from a start value to a target and place the
 * enemy accordingly. A module does nothing until Init binds it to an owner, then steps each frame,
 * and reports through events that the test enemy collects until Take drains them. The radius kinds
 * are run through one table because they share the approach and differ in rate, in orbiting and in
 * how often they report arrival.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Managed/Game/EnemyModule.h"
#include "Managed/Game/FixedRateRadiusModule.h"
#include "Managed/Game/FixedRateRadiusModuleB.h"
#include "Managed/Game/LoggedOrbitingRadiusModule.h"
#include "Managed/Game/MarkerModuleA.h"
#include "Managed/Game/MarkerModuleC.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/Game/OrbitingRadiusModule.h"
#include "Managed/Game/RadiusModule.h"
#include "Managed/Game/SettlingRadiusModule.h"
#include "Managed/Game/SettlingRadiusModuleB.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/ModuleTest.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using Game::RadiusModule;
using OrvexTest::ModuleEnemy;
using OrvexTest::ModuleEnemyWith;
using Events = std::vector<int32_t>;

class EnemyModuleTest : public OrvexTest::ModuleTest {
public:
    // A radius module of class M bound to a new enemy, moving from `from` to `to`.
    template <class M> ModuleEnemyWith<M> Radius(float from, float to, float rate = 1.0f, float speed = 0.0f) {
        ModuleEnemyWith<M> made = Make<M>("Mover");
        // The fields go in before Init, because Init already puts the start radius on the enemy:
        // the orbit test reads 40 from it before any frame has run.
        made.module->startRadius = from;
        made.module->targetRadius = to;
        made.module->approachRate = rate;
        made.enemy->speedFactor = speed;
        made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
        return made;
    }
};

TEST_F(EnemyModuleTest, ASecondInitKeepsTheFirstOwnerUntilAStopUnbinds) {
    ModuleEnemyWith<Game::MarkerModuleA> first = Make<Game::MarkerModuleA>("First");
    ScriptRef<ModuleEnemy> second = Make<Game::MarkerModuleC>("Second").enemy;
    first.module->Init(ScriptRef<Game::EnemyBehavior>(first.enemy));
    // Ignored while the module is bound; the owner, its transform and the start time all stay
    // those of the first enemy.
    first.module->Init(ScriptRef<Game::EnemyBehavior>(second));
    EXPECT_EQ(first.module->owner.Get(), first.enemy.Get());
    EXPECT_EQ(first.module->ownerTransform.Get(), first.enemy->get_transform().Get());
    EXPECT_FLOAT_EQ(first.module->startTime, first.enemy->spawnTime);
    EXPECT_EQ(ToUtf8(first.module->moduleName), "MarkerModuleA");

    // Stopping clears the binding, and with it the guard against a second Init, so the call below
    // may bind the other enemy.
    first.module->Stop(false);
    EXPECT_FALSE(first.module->initialized);
    EXPECT_FALSE(first.module->ownerTransform);
    EXPECT_FLOAT_EQ(first.module->startTime, 0.0f);
    first.module->Init(ScriptRef<Game::EnemyBehavior>(second));
    EXPECT_EQ(first.module->owner.Get(), second.Get());
}

TEST_F(EnemyModuleTest, AnUnboundModuleLeavesItsObjectWhereItIs) {
    ModuleEnemyWith<Game::OrbitingRadiusModule> made = Make<Game::OrbitingRadiusModule>("Loose");
    const OrvexEngine::Vector3 before = made.enemy->get_transform()->get_position();
    Frames(3);
    // Called directly as well as through the frames, so that both ways into an unbound module are
    // shown to leave the object alone and raise no event.
    made.module->Run();
    made.module->PlaceOwner();
    OrvexTest::ExpectNear(made.enemy->get_transform()->get_position(), before);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
}

TEST_F(EnemyModuleTest, AnOrbitingModuleAtItsTargetOnlyOrbitsAndPlacesTheOwner) {
    // Start and target are equal: there is no distance to cover, so no arrival is reported in any
    // of the ten frames, while the orbit still turns.
    ModuleEnemyWith<Game::OrbitingRadiusModule> made = Radius<Game::OrbitingRadiusModule>(40.0f, 40.0f, 1.0f, 30.0f);
    EXPECT_FLOAT_EQ(made.enemy->moduleRadius, 40.0f);
    Frames(10);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    // A positive speed turns the orbit angle down: ten frames at 30 degrees a second.
    const float angle = made.enemy->orientation.get_eulerAngles().z;
    EXPECT_NEAR(angle, 360.0f - 300.0f * Dt(), 1e-3f);
    const float radians = angle * 3.14159265f / 180.0f;
    // Angle 0 lies on the y axis and growing angles turn toward -x. At a frame of 1/60 second the
    // angle would be 355, giving about (3.5, 39.8, 0).
    OrvexTest::ExpectNear(made.enemy->get_transform()->get_localPosition(),
                          OrvexEngine::Vector3(-40.0f * std::sin(radians), 40.0f * std::cos(radians), 0.0f), 1e-3f);
    OrvexTest::ExpectNear(made.enemy->get_transform()->get_rotation().get_eulerAngles(), {0.0f, 0.0f, angle}, 1e-2f);
}

TEST_F(EnemyModuleTest, TheRadiusKindsApproachAndReportArrivalEachInTheirWay) {
    struct Case {
        const char* kind;
        // The maker hides the module's class behind the base, so that one loop can run all the
        // kinds.
        std::function<ModuleEnemyWith<RadiusModule>(EnemyModuleTest&)> make;
        float rate;
        int arrivalsAfterward;   // events 1 in the three frames after the first arrival
        bool orbits;
    };
    // The pointer argument only lets the compiler deduce M; it is always null and is never
    // followed.
    auto maker = []<class M>(M*) {
        return [](EnemyModuleTest& test) {
            ModuleEnemyWith<M> made = test.Radius<M>(40.0f, 60.0f, 1.0f, 30.0f);
            return ModuleEnemyWith<RadiusModule>{made.enemy, ScriptRef<RadiusModule>(made.module)};
        };
    };
    // Every module gets an approach rate of 1. The rate column is what the kind makes of it: the
    // fixed-rate kinds move three times as fast. The settling kinds report arrival again in each
    // later frame, the others once.
    const std::vector<Case> cases = {
        {"orbiting", maker(static_cast<Game::OrbitingRadiusModule*>(nullptr)), 1.0f, 0, true},
        {"logged orbiting", maker(static_cast<Game::LoggedOrbitingRadiusModule*>(nullptr)), 1.0f, 0, true},
        {"settling", maker(static_cast<Game::SettlingRadiusModule*>(nullptr)), 1.0f, 3, false},
        {"settling B", maker(static_cast<Game::SettlingRadiusModuleB*>(nullptr)), 1.0f, 3, false},
        {"fixed rate", maker(static_cast<Game::FixedRateRadiusModule*>(nullptr)), 3.0f, 0, false},
        {"fixed rate B", maker(static_cast<Game::FixedRateRadiusModuleB*>(nullptr)), 3.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ModuleEnemyWith<RadiusModule> made = c.make(*this);
        Frames(1);
        // The first step covers rate times Dt of the gap of 20. At 1/60 second that is 0.333 for a
        // rate of 1 and 1.0 for a rate of 3.
        EXPECT_NEAR(made.enemy->moduleRadius, 40.0f + 20.0f * c.rate * Dt(), 1e-4f);
        int frames = 1;
        // Take empties the list on each pass, so the first arrival is used up here and the three
        // frames below are counted on their own. The cap ends the loop if a module never arrives.
        while (ModuleEnemy::Take().empty() && frames < 2000) {
            Frames(1);
            ++frames;
        }
        EXPECT_FLOAT_EQ(made.enemy->moduleRadius, 60.0f);
        Frames(3);
        // Round brackets matter: Events(3, 1) is three events of value 1, where braces would make
        // the two values 3 and 1.
        EXPECT_EQ(ModuleEnemy::Take(), Events(c.arrivalsAfterward, 1));
        const float angle = made.enemy->orientation.get_eulerAngles().z;
        // An angle that has not moved may read back just above 0 or just below 360, so both ends
        // are accepted.
        if (c.orbits) EXPECT_GT(std::fabs(angle - 360.0f), 1.0f);
        else EXPECT_TRUE(angle < 1e-3f || angle > 360.0f - 1e-3f) << angle;
        // Otherwise this case's module would go on reporting into the shared event list during the
        // next one.
        made.module->Stop(false);
    }
}

TEST_F(EnemyModuleTest, ParametersMirrorTheFieldsAndAMissingOrMistypedValueIsAnInvalidCast) {
    ModuleEnemyWith<Game::SettlingRadiusModule> made = Make<Game::SettlingRadiusModule>("Tuned");
    made.module->startRadius = 12.0f;
    made.module->CreateParameters();
    const ScriptRef<System::Hashtable> written = made.module->parameters;
    // One entry for each of startRadius, targetRadius and approachRate.
    EXPECT_EQ(written->get_Count(), 3);
    EXPECT_FLOAT_EQ(Game::ReadParameter<float>(written, "startRadius"_s), 12.0f);
    EXPECT_FLOAT_EQ(Game::ReadParameter<float>(written, "approachRate"_s), 1.0f);

    ScriptRef<System::Hashtable> partial = New<System::Hashtable>();
    Game::WriteParameter(partial, "startRadius"_s, 5.0f);
    Game::WriteParameter(partial, "targetRadius"_s, 7.0f);
    // The keys are read one after another straight into the fields, so a failure partway keeps
    // what was read before it; there is no rollback.
    const std::string missing = OrvexTest::RaisedMessage([&] { made.module->ReadParameters(partial); });
    // Finding the text at position 0 means that the message begins with the exception's name.
    EXPECT_EQ(missing.rfind("InvalidCastException", 0), 0u) << missing;
    EXPECT_FLOAT_EQ(made.module->startRadius, 5.0f);   // read before the failing key, and kept
    EXPECT_FLOAT_EQ(made.module->targetRadius, 7.0f);
    EXPECT_FLOAT_EQ(made.module->approachRate, 1.0f);

    Game::WriteParameter(partial, "approachRate"_s, 2);   // an int where a float belongs
    const std::string mistyped = OrvexTest::RaisedMessage([&] { made.module->ReadParameters(partial); });
    EXPECT_EQ(mistyped.rfind("InvalidCastException", 0), 0u) << mistyped;
    // The same table with a proper float now reads through: the stored int was not converted, and
    // the failed reads leave the module usable.
    Game::WriteParameter(partial, "approachRate"_s, 2.5f);
    made.module->ReadParameters(partial);
    EXPECT_FLOAT_EQ(made.module->approachRate, 2.5f);
}

}}  // namespace ::ORVEX_FILE_ID
