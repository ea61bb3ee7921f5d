// A store item that is an amount of the game's currency, read from its node's amount entry.
#pragma once
#include "Managed/Game/GameItemDataVO.h"

namespace Game {

class GameCurrencyDataVO final : public GameItemDataVO {
    ORVEX_SCRIPT_CLASS(GameCurrencyDataVO);
public:
    int32_t amount;
    void ReadFrom(const ScriptRef<DataNodeVO>& node) override;
    ScriptRef<GameCurrencyDataVO> Clone();
};

}  // namespace Game
