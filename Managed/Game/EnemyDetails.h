// What the screens show of one enemy kind when it is met: its names, its kind, its figures and
// its picture. Filled by the game-data loader.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class EnemyDetails final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EnemyDetails);
public:
    ScriptRef<ScriptString> id;
    ScriptRef<ScriptString> title;
    ScriptRef<ScriptString> description;
    EnemyBehavior::EnemyType type;
    float health;
    float speed;
    int32_t reward;
    ScriptRef<ScriptString> imageName;
};

}  // namespace Game
