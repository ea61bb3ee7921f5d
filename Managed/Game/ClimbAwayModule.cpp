#include "Managed/Game/ClimbAwayModule.h"

#include <cmath>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* ClimbRateKey() { return "climbRate"_s; }
ScriptString* ClimbRadiusKey() { return "climbRadius"_s; }
constexpr float kArrival = 0.1f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void ClimbAwayModule::ctor() {
    climbRadius = 70.0f;
    climbRate = 1.0f;
    BuildingHoldModule::ctor();
}

void ClimbAwayModule::Step(float) {
    if (!HasOwner() || !(owner->moduleRadius < climbRadius)) return;
    float& radius = owner->moduleRadius;
    radius = OrvexEngine::Mathf::MoveTowards(radius, climbRadius, climbRate * OrvexEngine::Time::get_deltaTime());
    if (!(std::fabs(climbRadius - radius) < ORVEX_FILE_ID::kArrival)) return;
    radius = climbRadius;
    ReleaseAndEscape();
    NotifyOwner(4);
}

void ClimbAwayModule::WriteParameters() {
    WriteParameter(parameters, ORVEX_FILE_ID::ClimbRateKey(), climbRate);
    WriteParameter(parameters, ORVEX_FILE_ID::ClimbRadiusKey(), climbRadius);
}

void ClimbAwayModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    climbRate = ReadParameter<float>(table, ORVEX_FILE_ID::ClimbRateKey());
    climbRadius = ReadParameter<float>(table, ORVEX_FILE_ID::ClimbRadiusKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::ClimbAwayModule, Game::kGameImage, "", "ClimbAwayModule") {
    c.field(ORVEX_FIELD(Public, climbRadius)).field(ORVEX_FIELD(Public, climbRate)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Step), {"speed"}).method(ORVEX_METHOD(Public, WriteParameters))
     .method(ORVEX_METHOD(Public, ReadParameters), {"table"});
}
