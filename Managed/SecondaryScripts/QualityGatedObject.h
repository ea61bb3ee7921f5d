// Removes its object from scenes that run below a quality threshold; checks once, after the
// quality manager has picked the level.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/SecondaryScripts/QualityLevel.h"

namespace SecondaryGame {

class QualityGatedObject final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(QualityGatedObject);
public:
    QualityLevel minimumLevel;

    void ctor();
    virtual void applyGate();
    virtual void Main() {}

private:
    // Start runs after every Awake of the scene, so after the manager's.
    void Start() { applyGate(); }
};

}  // namespace SecondaryGame
