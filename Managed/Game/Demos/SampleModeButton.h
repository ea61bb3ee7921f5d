// The mode button of the samples that offer three modes: captioned for the current mode, it moves
// on to the next, 0 -> 1 -> 2 -> 0 (a mode outside them shows the last caption and goes to 0).
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Rect.h"

namespace Game {

// Draws the button in virtual units; the mode after this GUI event.
int32_t SampleModeButton(OrvexEngine::Rect rect, int32_t mode, const char* const (&captions)[3]);

}  // namespace Game
