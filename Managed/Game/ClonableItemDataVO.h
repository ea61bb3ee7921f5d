// A store item whose copy keeps the node it was read from.
#pragma once
#include "Managed/Game/GameItemDataVO.h"

namespace Game {

class ClonableItemDataVO final : public GameItemDataVO {
    ORVEX_SCRIPT_CLASS(ClonableItemDataVO);
public:
    ScriptRef<ClonableItemDataVO> Clone();
};

}  // namespace Game
