// Hears the wave director's and the minor wave lists' class-wide events and writes each as one
// line to a list the tests read; Listen adds it to every event and Stop removes it.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game { class MajorWaveBase; }

namespace OrvexTest {

class WaveListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WaveListener);
public:
    static std::vector<std::string>& Heard();
    // Empties the list and returns what it held.
    static std::vector<std::string> Take();
    void Listen();
    void Stop();

    void OnWaveStarted(const ScriptRef<Game::MajorWaveBase>& wave);
    void OnWaveEnded(bool last);
};

}  // namespace OrvexTest
