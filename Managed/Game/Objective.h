// A level objective: built from its definition, it watches game events once activated, ends
// complete or failed, saves its completion under a key of the level and pays its reward.
#pragma once
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class ObjectiveDef;

class Objective : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Objective);
public:
    using Str = ScriptRef<ScriptString>;
    class CompletedHandler final : public System::TypedDelegate<void, ScriptRef<Objective>> {
        ORVEX_SCRIPT_CLASS(CompletedHandler);
    };
    class RewardHandler final : public System::TypedDelegate<void, int32_t> { ORVEX_SCRIPT_CLASS(RewardHandler); };

    static constexpr int32_t InProgress = 0;
    static constexpr int32_t Complete = 1;
    static constexpr int32_t Failed = 2;
    static constexpr int32_t Closed = 3;
    // What an unparsable parameter gives.
    static constexpr int32_t kUnparsable = 2147483647;

    ORVEX_STATIC_EVENT(Rewarded, RewardHandler);

    Str kind;
    Str id;
    Str description;
    ORVEX_EVENT(Completed, CompletedHandler);
    int32_t state;
    int32_t reward;
    int32_t skipPrice;
    bool Evaluated;
    bool Finished;
    bool Selectable;
    // The wave-scoped kinds count per wave: the waves reset the counter and tell each wave's end.
    bool waveScoped;
    int32_t waveCount;

    void ctor();
    virtual Str StatusText();
    virtual Str Description();
    virtual Str ProgressText();
    virtual float Progress();
    virtual void ResetProgress();
    virtual void Unsubscribe();
    virtual void Subscribe();
    virtual void Evaluate();
    virtual void Finish(bool force);
    virtual void FinishNormally();
    virtual void Activate();
    virtual int32_t ParseParameter(const Str& node);
    virtual void SetParameter(const Str& node);
    virtual void ApplyParameter(const Str& node);
    virtual void LoadProgress();
    virtual void OnWaveEnd();

    int32_t get_state();
    void set_state(int32_t value);
    bool get_Selectable();
    void set_Selectable(bool value);
    Str get_id();
    int32_t get_reward();
    int32_t get_skipPrice();
    bool IsComplete();
    Str SaveKey();
    void Init(const ScriptRef<ObjectiveDef>& def);
    static bool HasParameterText(const Str& node);

protected:
    // The counting kinds' shared conventions: complete shows 1, else count over target; the text
    // is count, separator, target.
    float CountProgress(int32_t count, int32_t target);
    static Str CountText(int32_t count, int32_t target);
    // The state becomes complete and the objective finishes as it normally does.
    void CompleteAndFinish();
    // Hands an event's add or remove operation this objective's handler of that name.
    template <class D> void Listen(void (*operation)(const ScriptRef<D>&), const char* method) {
        operation(BindDelegate<D>(this, method));
    }
};

}  // namespace Game
