// The battle's own colours: the materials' and, for the weapons made of them, the store's marks'.
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"

inline constexpr ColorRGBAf kVehicleColour(0.9f, 0.85f, 0.2f, 1.0f);
inline constexpr ColorRGBAf kEnemyColour(0.8f, 0.2f, 0.25f, 1.0f);
inline constexpr ColorRGBAf kShotColour(0.3f, 0.8f, 1.0f, 1.0f);
inline constexpr ColorRGBAf kCoinColour(1.0f, 0.8f, 0.1f, 1.0f);
inline constexpr ColorRGBAf kFireColour(1.0f, 0.55f, 0.1f, 1.0f);
