// A spinning model with the base behaviour alone.
#pragma once
#include "Managed/Game/SpinBase.h"

namespace Game {

class PlainSpin final : public SpinBase {
    ORVEX_SCRIPT_CLASS(PlainSpin);
};

}  // namespace Game
