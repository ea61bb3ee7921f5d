/*
 * Logs wave starts and ends heard through WaveDirector's two static events, so it needs no
 * reference to a director. What OnEnable connects OnDisable must disconnect with the same method
 * names, or a disabled link would go on logging.
 */
#include "Managed/Game/WaveEventLink.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/WaveDirector.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using WaveHandler = System::Action<ScriptRef<MajorWaveBase>>;
using EndHandler = System::Action<bool>;

void WaveEventLink::OnEnable() {
    const ScriptRef<WaveEventLink> self(this);
    WaveDirector::add_WaveStarted(BindDelegate<WaveHandler>(self, "OnWaveStarted"));
    WaveDirector::add_WaveEnded(BindDelegate<EndHandler>(self, "OnWaveEnded"));
}

void WaveEventLink::OnDisable() {
    const ScriptRef<WaveEventLink> self(this);
    WaveDirector::remove_WaveStarted(BindDelegate<WaveHandler>(self, "OnWaveStarted"));
    WaveDirector::remove_WaveEnded(BindDelegate<EndHandler>(self, "OnWaveEnded"));
}

void WaveEventLink::OnWaveStarted(const ScriptRef<MajorWaveBase>& wave) {
    // The number is the wave's own index. The wave is used without a null check, which holds
    // because the director raises the event only with a selected wave.
    LogLine("WaveEventLink: wave " + std::to_string(wave->waveIndex) + " started");
}

void WaveEventLink::OnWaveEnded(bool last) {
    LogLine(last ? "WaveEventLink: the last wave ended" : "WaveEventLink: a wave ended");
}

}  // namespace Game

ORVEX_REGISTER(Game::WaveEventLink, Game::kGameImage, "", "WaveEventLink") {
    c.method(ORVEX_METHOD(Public, OnWaveStarted), {"wave"}).method(ORVEX_METHOD(Public, OnWaveEnded), {"last"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
