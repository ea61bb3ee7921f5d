// Turns a member of the running scene into an assertion: its probe reads the member and judges it
// at the moments the author chose; a rejected value marks the component failed and is logged.
// Only development builds run assertions; elsewhere the component removes itself.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/TestTools/CheckMoment.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace System { class Type; }

namespace TestTools {

class Probe;

class AssertionComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AssertionComponent);
public:
    ScriptRef<Probe> probe;
    float timerDelay;
    bool timerRepeats;
    float timerInterval;
    int32_t frameDelay;
    bool frameRepeats;
    int32_t frameInterval;
    bool failed;
    int32_t checkMoments;
    int32_t checkCount;
    int32_t nextCheckFrame;

    void ctor();
    ScriptRef<Probe> get_probe() { return probe; }
    void set_probe(const ScriptRef<Probe>& value);
    bool HasCheckMoment(int32_t moment) { return (checkMoments & moment) == moment; }
    ScriptRef<System::Type> GetProbeMemberType();
    ScriptRef<System::Type> GetComparisonMemberType();

    void Awake();
    void Start();
    void Update();
    template <int K> void OnFurtherMessage() { RunCheck(FurtherMessageMoment(K)); }

    void RunCheck(int32_t moment);
    bool FrameCheckDue();
    Enumerator TimerRoutine();
    bool SharesProbeWith(const ScriptRef<OrvexEngine::Object>& other);
};

}  // namespace TestTools
