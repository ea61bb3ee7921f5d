// Who receives a script's remote call; bit 2 asks the server to keep it for players who join later.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class RPCMode : int32_t { Server = 0, Others = 1, OthersBuffered = 5, All = 2, AllBuffered = 6 };

}  // namespace OrvexEngine
