/*
 * Registers the easing kinds with the script runtime as named constants counting up from 0.
 */
#include "Managed/Game/EasingKind.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EasingKind, Game::kGameImage, "", "EasingKind") {
    int64_t value = 0;
    // Position sets the value, so the order must match the enum: `CubicIn` is 4 in both.
    for (const char* name : {"Linear", "QuadIn", "QuadOut", "QuadInOut", "CubicIn", "CubicOut", "CubicInOut", "QuartIn", "QuartOut",
                             "QuartInOut", "QuintIn", "QuintOut", "QuintInOut", "SineIn", "SineOut", "SineInOut", "ExpoIn", "ExpoOut",
                             "ExpoInOut", "CircIn", "CircOut", "CircInOut"})
        c.constant(name, value++);
}
