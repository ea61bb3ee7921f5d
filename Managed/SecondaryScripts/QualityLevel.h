// The one global quality level; the values double as shader level-of-detail limits.
#pragma once
#include <cstdint>

namespace SecondaryGame {

enum class QualityLevel : int32_t { Fallback = 100, NoEffects = 190, RenderTextures = 200, Basic = 210, Detail = 300, Full = 500 };

}  // namespace SecondaryGame
