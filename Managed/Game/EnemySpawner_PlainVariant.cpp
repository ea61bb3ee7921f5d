/*
 * Forwards each spawn unchanged and registers the class with its setting fields.
 */
#include "Managed/Game/EnemySpawner_PlainVariant.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The base call does the counting that ends the schedule, so it must stay in any change here.
void EnemySpawner_PlainVariant::SpawnOne() { EnemySpawner_Plain::SpawnOne(); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemySpawner_PlainVariant, Game::kGameImage, "", "EnemySpawner_PlainVariant") {
    c.field(ORVEX_FIELD(Public, extraDelay)).field(ORVEX_FIELD(Public, extraCount)).field(ORVEX_FIELD(Public, spreadAngle))
     .field(ORVEX_FIELD(Public, spreadRadius)).field(ORVEX_FIELD(Public, note))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SpawnOne));
}
