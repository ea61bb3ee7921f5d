// Follows one open achievement: listens to one game event, turns what it sees into a percentage
// and reports it through the achievement manager. It stops listening once it reports exactly 100.
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class AchievementDefinition;

class AchievementTracker : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AchievementTracker);
public:
    using Str = ScriptRef<ScriptString>;

    Str achievementId;
    Str kind;
    double progress;
    int32_t count;

    void ctor(const ScriptRef<AchievementDefinition>& definition);
    virtual void Unsubscribe();
    virtual void Subscribe();
    void SetProgress(double percent);
    // Adds the id to the saved completed list and reports 100; it keeps listening.
    void Complete();
    int32_t get_Count();
    void set_Count(int32_t value);
    double get_Progress();

protected:
    // Hands an event's add or remove operation this tracker's handler of that name.
    template <class D> void Listen(void (*operation)(const ScriptRef<D>&), const char* method) {
        operation(BindDelegate<D>(this, method));
    }
    // The counter saved under the kind, one more, written back.
    int32_t NextSavedCount();
    // part / total as a percentage; nothing is reported for a zero total.
    void SetRatio(double part, double total);
};

}  // namespace Game
