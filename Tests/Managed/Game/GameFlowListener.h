// Hears the game flow's class-wide events and writes each as one line, with the game time it came
// at, to a list the tests read (the frame ticks only counted); Listen adds it to every event and Stop removes it.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexTest {

class GameFlowListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameFlowListener);
public:
    struct Heard {
        std::string line;
        float time;
    };
    static std::vector<Heard>& Lines();
    // Empties the list and returns its lines.
    static std::vector<std::string> Take();
    void Listen();
    void Stop();

    void OnCountdownTick(int32_t seconds);
    void OnLevelReady();
    void OnOutcomeShown(bool won);
    void OnRelayed();
    void OnLevelFailed();
    // Frame ticks are counted, not written.
    void OnTicked(float frameTime);

    int32_t ticks;
    float lastFrameTime;
};

}  // namespace OrvexTest
