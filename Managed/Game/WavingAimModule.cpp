/*
 * Drives an owner's orbit from two sine waves of the module's age: one is added to the owner's
 * radius at each step, the other replaces the turning speed passed in. Init must run first, as it
 * sets up the owner, the offset taken from its name and the starting angle. The amplitudes and
 * frequencies can also come from a parameter table, where an amplitude of 0 switches its wave off.
 */
#include "Managed/Game/WavingAimModule.h"

#include <cmath>
#include <string>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* SpeedAmplitudeKey() { return "speedAmplitude"_s; }
ScriptString* RadiusAmplitudeKey() { return "radiusAmplitude"_s; }
ScriptString* SpeedFrequencyKey() { return "speedFrequency"_s; }
ScriptString* RadiusFrequencyKey() { return "radiusFrequency"_s; }
ScriptString* NameOffsetKey() { return "nameOffset"_s; }
// Applied when a table is read: an amplitude of 3 becomes 6 for speed and 0.3 for radius.
// Frequencies are taken unscaled.
constexpr float kSpeedAmplitudeScale = 2.0f;
constexpr float kRadiusAmplitudeScale = 0.1f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void WavingAimModule::ctor() {
    // speedAmplitude gets no default here; while it is 0, Step turns the owner at the speed it is
    // given.
    radiusAmplitude = 1.0f;
    radiusFrequency = 1.0f;
    speedFrequency = 1.0f;
    AimModule::ctor();
}

void WavingAimModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    InitNamed(enemy, "WavingAimModule"_s);
    // The name is parsed on the first Init only, so a later Init keeps the offset, including one
    // read from a table since. The parse uses the owner, so it has to follow InitNamed.
    if (!offsetParsed) {
        nameOffset = ParseNameOffset();
        offsetParsed = true;
    }
    startAngle = OwnerAngle();
}

float WavingAimModule::ParseNameOffset() {
    const std::string name = ToUtf8(owner->get_gameObject()->get_name());
    const char last = name.empty() ? '\0' : name.back();
    // Only the last character counts: a name ending in 7 gives 7, one ending in 12 gives 2. An
    // empty name takes the warning path and gives 0.
    if (last >= '0' && last <= '9') return static_cast<float>(last - '0');
    LogWarningLine("Waving module's owner name does not end in a digit: " + name);
    return 0.0f;
}

void WavingAimModule::Step(float speed) {
    if (!HasOwner()) return;
    const float age = Now() - startTime;
    // The wave's step is a frame's, so it follows the game's speed: a paused game's standing clock
    // would add the same step every frame and carry the owner off its orbit.
    if (radiusAmplitude != 0.0f)
        owner->moduleRadius += radiusAmplitude * std::sin(radiusFrequency * age) * OrvexEngine::Time::get_timeScale();
    // The wave replaces the given speed rather than adding to it. It is a rate, so the turn is
    // scaled by the frame's time, whereas the radius step above is per frame.
    if (speedAmplitude != 0.0f) speed = speedAmplitude * std::sin(speedFrequency * age);
    TurnOwner(speed * OrvexEngine::Time::get_deltaTime());
}

void WavingAimModule::WriteParameters() {
    AimModule::WriteParameters();
    WriteParameter(parameters, ORVEX_FILE_ID::SpeedAmplitudeKey(), speedAmplitude);
    WriteParameter(parameters, ORVEX_FILE_ID::RadiusAmplitudeKey(), radiusAmplitude);
    WriteParameter(parameters, ORVEX_FILE_ID::SpeedFrequencyKey(), speedFrequency);
    WriteParameter(parameters, ORVEX_FILE_ID::RadiusFrequencyKey(), radiusFrequency);
    WriteParameter(parameters, ORVEX_FILE_ID::NameOffsetKey(), nameOffset);
}

void WavingAimModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    AimModule::ReadParameters(table);
    speedAmplitude = ReadParameter<float>(table, ORVEX_FILE_ID::SpeedAmplitudeKey()) * ORVEX_FILE_ID::kSpeedAmplitudeScale;
    radiusAmplitude = ReadParameter<float>(table, ORVEX_FILE_ID::RadiusAmplitudeKey()) * ORVEX_FILE_ID::kRadiusAmplitudeScale;
    speedFrequency = ReadParameter<float>(table, ORVEX_FILE_ID::SpeedFrequencyKey());
    radiusFrequency = ReadParameter<float>(table, ORVEX_FILE_ID::RadiusFrequencyKey());
    // A table read after Init overrides the offset parsed from the name.
    nameOffset = ReadParameter<float>(table, ORVEX_FILE_ID::NameOffsetKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::WavingAimModule, Game::kGameImage, "", "WavingAimModule") {
    c.field(ORVEX_FIELD(Public, radiusAmplitude)).field(ORVEX_FIELD(Public, speedAmplitude))
     .field(ORVEX_FIELD(Public, radiusFrequency)).field(ORVEX_FIELD(Public, speedFrequency))
     .field(ORVEX_FIELD(Public, nameOffset)).field(ORVEX_FIELD(Public, offsetParsed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"})
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"});
}
