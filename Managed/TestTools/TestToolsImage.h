// The in-game test tools live in the game's own image: their classes are found under the
// "OrvexTest" namespace, the sample behaviours under none.
#pragma once
#include "Managed/Game/GameImage.h"

namespace TestTools {

inline constexpr const char* kTestToolsImage = Game::kGameImage;
inline constexpr const char* kTestToolsNamespace = "OrvexTest";

}  // namespace TestTools
