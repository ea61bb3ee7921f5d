/*
 * Registers the easing curves as named constants.
 */
#include "Managed/Game/EaseCurve.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EaseCurve, Game::kGameImage, "", "EaseCurve") {
    // Values count up from 0, so the names must keep the enum's order: BounceOut is 0, Linear 18.
    int64_t value = 0;
    for (const char* name : {"BounceOut", "SineIn", "SineInOut", "ExpoInOut", "CircInOut", "QuadInOut", "QuadIn", "QuadOut", "CubicInOut",
                             "QuartInOut", "QuintIn", "QuintOut", "QuintInOut", "BackIn", "BackOut", "BackInOut", "Spring", "AngleLerp",
                             "Linear"})
        c.constant(name, value++);
}
