// Hears every callback field of the level manager and writes what it heard as one line each,
// in order, to a list the tests read; Listen adds it to every field and Stop removes it.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexTest {

class LevelManagerListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LevelManagerListener);
public:
    static std::vector<std::string>& Heard();
    // Empties the list and returns what it held.
    static std::vector<std::string> Take();
    void Listen();
    void Stop();

    void OnScoreReset(uint32_t score);
    void OnScoreChanged(uint32_t score);
    void OnCoinsOnSelect(int32_t coins);
    void OnCoinsChanged(int32_t coins);
    void OnPendingCoinsChanged(int32_t coins);
    void OnComboChanged(int32_t level, int32_t kills);
    void OnComboTick(float left, float fraction);
    void OnComboExpired();
    void OnWaveStarted(int32_t index);
};

}  // namespace OrvexTest
