// A store item with nothing beyond the base.
#pragma once
#include "Managed/Game/GameItemDataVO.h"

namespace Game {

class PlainItemDataVO final : public GameItemDataVO {
    ORVEX_SCRIPT_CLASS(PlainItemDataVO);
};

}  // namespace Game
