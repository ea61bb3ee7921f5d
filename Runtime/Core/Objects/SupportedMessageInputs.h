// A game object's supported-message mask follows from its component list and from what its
// components answer; those answers change with script instances, their methods and the message
// handler table. Such changes are counted, so a mask is computed again only when something it
// was computed from may have changed.
#pragma once
#include <cstdint>

// A script instance, a script's methods or the message handler table changed.
void NoteSupportedMessageInputsChanged();
// Grows whenever a mask computed before may differ now: with each noted change and each
// destroyed object (a component gone from a list). Never 0.
uint64_t GetSupportedMessageInputsStamp();
