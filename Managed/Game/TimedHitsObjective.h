// Completes when enough named shots hit within a window of seconds; it pays at the level's end.
#pragma once
#include "Managed/Game/Objective.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class AddoProjectile;

class TimedHitsObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(TimedHitsObjective);
public:
    ScriptRef<System::List<float>> hitTimes;
    int32_t window;
    int32_t needed;

    void ctor();
    int32_t ParseParameter(const Str& node) override;
    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>& projectile);
};

}  // namespace Game
