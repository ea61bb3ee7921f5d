/*
 * Keeps a static count and an active flag in step through matched Increment and Decrement calls,
 * and Reset returns both to idle.
 */
#include "Managed/Game/ActivityCounter.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ActivityCounter::Reset() {
    count = 0;
    isActive = false;
}

void ActivityCounter::Increment() {
    ++count;
    isActive = true;
}

void ActivityCounter::Decrement() {
    --count;
    // After two increments, the first decrement leaves 1 and the flag set; the second reaches 0
    // and clears it.
    if (count == 0) isActive = false;
}

}  // namespace Game

ORVEX_REGISTER(Game::ActivityCounter, Game::kGameImage, "", "ActivityCounter") {
    c.field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, isActive))
     .method(ORVEX_STATIC_METHOD(Public, Reset)).method(ORVEX_STATIC_METHOD(Public, Increment))
     .method(ORVEX_STATIC_METHOD(Public, Decrement));
}
