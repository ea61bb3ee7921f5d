// The enemy base behaviour in its least form: the points a kill is worth. The enemies' issue
// gives it its life, movement and events.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class EnemyBehavior : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyBehavior);
public:
    int32_t reward;
};

}  // namespace Game
