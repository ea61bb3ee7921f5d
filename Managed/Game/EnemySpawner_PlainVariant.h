// A plain spawner as a prefab of its own: it spawns as the base does, and the settings it carries
// are read by nothing.
#pragma once
#include "Managed/Game/EnemySpawner_Plain.h"

#include <cstdint>

namespace Game {

class EnemySpawner_PlainVariant final : public EnemySpawner_Plain {
    ORVEX_SCRIPT_CLASS(EnemySpawner_PlainVariant);
public:
    float extraDelay;
    int32_t extraCount;
    float spreadAngle;
    float spreadRadius;
    ScriptRef<ScriptString> note;

    void ctor() { EnemySpawner_Plain::ctor(); }
    void SpawnOne() override;
};

}  // namespace Game
