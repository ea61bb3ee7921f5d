// The enemy base behaviour in its least form: an orbiting path mover and the points a kill is
// worth. The enemies' issue gives it its life and events.
#pragma once
#include "Managed/Game/OrbitMover.h"

#include <cstdint>

namespace Game {

class EnemyBehavior : public OrbitMover {
    ORVEX_SCRIPT_CLASS(EnemyBehavior);
public:
    int32_t reward;

    void ctor();
};

}  // namespace Game
