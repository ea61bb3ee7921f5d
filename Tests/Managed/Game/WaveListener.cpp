#include "Tests/Managed/Game/WaveListener.h"

#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/WaveDirector.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using Game::MajorWaveBase;
using Game::WaveDirector;

template <class D> ScriptRef<D> Handler(ScriptObject* listener, const char* method) {
    return BindDelegate<D>(ScriptRef<ScriptObject>(listener), method);
}

void Hear(const std::string& line) { OrvexTest::WaveListener::Heard().push_back(line); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace ORVEX_FILE_ID;

std::vector<std::string>& WaveListener::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

std::vector<std::string> WaveListener::Take() {
    std::vector<std::string> taken;
    taken.swap(Heard());
    return taken;
}

void WaveListener::Listen() {
    WaveDirector::add_WaveStarted(Handler<System::Action<ScriptRef<MajorWaveBase>>>(this, "OnWaveStarted"));
    WaveDirector::add_WaveEnded(Handler<System::Action<bool>>(this, "OnWaveEnded"));
}

void WaveListener::Stop() {
    WaveDirector::remove_WaveStarted(Handler<System::Action<ScriptRef<MajorWaveBase>>>(this, "OnWaveStarted"));
    WaveDirector::remove_WaveEnded(Handler<System::Action<bool>>(this, "OnWaveEnded"));
}

void WaveListener::OnWaveStarted(const ScriptRef<MajorWaveBase>& wave) { Hear("WaveStarted " + std::to_string(wave->waveIndex)); }
void WaveListener::OnWaveEnded(bool last) { Hear(last ? "WaveEnded last" : "WaveEnded"); }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::WaveListener, OrvexTest::kTestScriptsImage, "", "WaveListener") {
    c.method(ORVEX_METHOD(Public, OnWaveStarted), {"wave"}).method(ORVEX_METHOD(Public, OnWaveEnded), {"last"});
}
