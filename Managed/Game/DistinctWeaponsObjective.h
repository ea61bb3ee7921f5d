// Completes once shots of enough different weapons have been fired.
#pragma once
#include "Managed/Game/PassFailObjective.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class DistinctWeaponsObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(DistinctWeaponsObjective);
public:
    ScriptRef<System::List<Str>> seen;
    int32_t target;

    void SetParameter(const Str& node) override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Finish(bool force) override;
    void OnGameEvent(const Str& weaponId);
};

}  // namespace Game
