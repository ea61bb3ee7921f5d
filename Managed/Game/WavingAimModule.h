// An aim module that waves the owner's radius and orbit speed with two sine waves over its life.
#pragma once
#include "Managed/Game/AimModule.h"

namespace Game {

class WavingAimModule : public AimModule {
    ORVEX_SCRIPT_CLASS(WavingAimModule);
public:
    float radiusAmplitude;
    float speedAmplitude;
    float radiusFrequency;
    float speedFrequency;
    float nameOffset;
    bool offsetParsed;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Step(float speed) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;

private:
    // The digit that ends the owner's name; a clone's name ends otherwise, which gives 0.
    float ParseNameOffset();
};

}  // namespace Game
