// Marks an object as belonging to the enemies; it holds nothing and does nothing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class EnemyMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyMarker);
};

}  // namespace Game
