// Signals its test's pass or fail at the moment the author chose: after a time, after a number
// of frames, at its start, every frame, or when one of 22 further engine messages arrives.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace TestTools {

class VerdictTrigger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VerdictTrigger);
public:
    // 0 time, 1 frames, 2 start, 3 every update; 4 + k the further message k of the assertions.
    enum class TriggerKind : int32_t { AfterSeconds = 0, AfterFrames = 1, Start = 2, Update = 3 };
    enum class Verdict : int32_t { Pass = 0, Fail = 1 };

    int32_t afterFrames;
    float afterSeconds;
    TriggerKind triggerKind;
    Verdict verdict;
    int32_t startFrame;
    float startTime;

    void ctor();
    void Start();
    void Update();
    template <int K> void OnFurtherMessage() { Trigger(TriggerKind(4 + K)); }
    void Trigger(TriggerKind kind);
    void CheckFrames();
    void CheckTime();
};

}  // namespace TestTools
