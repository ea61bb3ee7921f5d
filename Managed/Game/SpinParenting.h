// A spinning model that first hangs itself under the scene's ring, turned half round, and then
// joins the ring and spins as the base does.
#pragma once
#include "Managed/Game/SpinBase.h"

namespace Game {

class SpinParenting final : public SpinBase {
    ORVEX_SCRIPT_CLASS(SpinParenting);
public:
    void Start() override;
};

}  // namespace Game
