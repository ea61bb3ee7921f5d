// Completes on every weapon upgrade.
#pragma once
#include "Managed/Game/AchievementTracker.h"

namespace Game {

class UpgradeOnceTracker final : public AchievementTracker {
    ORVEX_SCRIPT_CLASS(UpgradeOnceTracker);
public:
    void ctor(const ScriptRef<AchievementDefinition>& definition);
    void Unsubscribe() override;
    void Subscribe() override;
    // Takes no arguments, to fit the System::Action<> that Subscribe and Unsubscribe name; it must
    // stay registered under this name.
    void OnEvent();
};

}  // namespace Game
