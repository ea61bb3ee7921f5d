// Tells a turret, a projectile or an explosion which targets are near: a child area with a
// trigger collider collects the targetables inside it, and the tracker hands out the first N.
#pragma once
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/TargetComparer.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TargetArea;
namespace TargetKit { class TargetList; }

class TargetTracker : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TargetTracker);
public:
    using TargetsHandler = System::Action<ScriptRef<TargetKit::TargetList>>;
    // The area collider's shapes.
    static constexpr int32_t kCapsule = 0, kBox = 1, kSphere = 2;

    ScriptRef<TargetKit::TargetList> targets;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ORVEX_EVENT(onPostSort, TargetsHandler);
    ScriptRef<TargetArea> area;
    int32_t numberOfTargets;     // -1 all, 0 none
    SortingStyle sortingStyle;
    float sortInterval;
    OrvexEngine::Vector3 areaSize;
    OrvexEngine::LayerMask targetLayers;
    int32_t areaShape;
    OrvexEngine::Vector3 areaPositionOffset;
    OrvexEngine::Vector3 areaRotationOffset;
    int32_t areaLayer;
    int32_t debugLevel;

    void ctor();
    // The operations the detonating and expanding trackers extend.
    virtual void OnEnable();
    virtual void Awake();
    virtual void OnDisable();

    // Refilled from the area on every read; always the same list object.
    ScriptRef<TargetKit::TargetList> get_targets();
    SortingStyle get_sortingStyle() { return sortingStyle; }
    void set_sortingStyle(SortingStyle value);
    OrvexEngine::Vector3 get_areaSize() { return areaSize; }
    void set_areaSize(OrvexEngine::Vector3 value);
    int32_t get_areaShape() { return areaShape; }
    void set_areaShape(int32_t value);
    OrvexEngine::Vector3 get_areaPositionOffset() { return areaPositionOffset; }
    void set_areaPositionOffset(OrvexEngine::Vector3 value);
    OrvexEngine::Vector3 get_areaRotationOffset() { return areaRotationOffset; }
    void set_areaRotationOffset(OrvexEngine::Vector3 value);
    int32_t get_areaLayer() { return areaLayer; }
    void set_areaLayer(int32_t value);
    ScriptRef<ScriptString> ToString() override;

private:
    bool HasArea();
    // The area keeps a collider of the shape's kind, made a trigger, then sized.
    void BuildCollider();
    void SizeCollider();
};

}  // namespace Plugins
