#include "Runtime/Core/Player/PlayerState.h"

PlayerState& GetPlayerState() {
    static PlayerState state;
    return state;
}
