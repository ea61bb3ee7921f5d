// Drops targets hidden behind obstacles: from the tracker's area after every read of its
// targets, and from the fire controller's emitter before every shot.
#pragma once
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Plugins {

class FireController;
class TargetTracker;
namespace TargetKit { class TargetList; }

class LineOfSightFilter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LineOfSightFilter);
public:
    static constexpr int32_t kSixPointTest = 1;

    ScriptRef<TargetTracker> tracker;
    ScriptRef<FireController> fireController;
    OrvexEngine::LayerMask trackerBlockingLayers;
    OrvexEngine::LayerMask fireBlockingLayers;
    int32_t testMode;   // 1: six points around the target, otherwise one line to it
    float testRadius;

    void ctor();
    void Awake();
    void FilterTrackerTargets(const ScriptRef<TargetKit::TargetList>& targets);
    void FilterFireTargets(const ScriptRef<TargetKit::TargetList>& targets);

private:
    void Filter(const ScriptRef<TargetKit::TargetList>& targets, OrvexEngine::Vector3 origin, int32_t blockingLayers);
    bool IsVisible(OrvexEngine::Vector3 origin, OrvexEngine::Vector3 target, int32_t blockingLayers);
};

}  // namespace Plugins
