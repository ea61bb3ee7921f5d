// The network session as scripts query it: the local player.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/NetworkPlayer.h"

namespace OrvexEngine {

class Network final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Network);
public:
    static NetworkPlayer get_player();
    static int32_t Internal_GetPlayer();
};

}  // namespace OrvexEngine
