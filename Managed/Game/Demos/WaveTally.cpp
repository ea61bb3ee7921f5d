/*
 * Each call to Waved raises a running count and logs it with the object's name and the seconds
 * since the level loaded.
 */
#include "Managed/Game/Demos/WaveTally.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void WaveTally::Waved() {
    // Raised before the line is written, so numbering starts one above the stored count.
    ++waves;
    char wave[80];
    std::snprintf(wave, sizeof wave, " waved, wave %d at %.3f s", int(waves), double(OrvexEngine::Time::get_timeSinceLevelLoad()));
    LogLine(ToUtf8(get_name()) + wave);
}

}  // namespace Game

ORVEX_REGISTER(Game::WaveTally, Game::kGameImage, "", "WaveTally") {
    c.field(ORVEX_FIELD(Private, waves)).method(ORVEX_METHOD(Private, Waved));
}
