/*
 * Removes targets without a clear line of sight from lists that other components hand out. Awake
 * subscribes one handler to the tracker's post-sort event and one to the fire controller's
 * pre-fire event. Each handler picks its origin and layer mask, then Filter edits the received
 * list in place, asking IsVisible about each target. The two halves work independently, so an
 * object may carry either component or both.
 */
#include "Managed/Plugins/LineOfSightFilter.h"

#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

using OrvexEngine::Object;
using OrvexEngine::Vector3;
using TargetKit::Target;
using TargetKit::TargetList;

void LineOfSightFilter::ctor() { testRadius = 1.0f; }

void LineOfSightFilter::Awake() {
    // Replaces whatever the public fields held with the components on this object; a missing one
    // leaves its half unsubscribed.
    tracker = GetComponent<TargetTracker>();
    fireController = GetComponent<FireController>();
    // Handlers are bound by name, so these strings must match the methods registered below.
    if (Object::op_Implicit(tracker))
        tracker->add_onPostSort(BindDelegate<TargetTracker::TargetsHandler>(this, "FilterTrackerTargets"));
    if (Object::op_Implicit(fireController))
        fireController->add_onPreFire(BindDelegate<TargetTracker::TargetsHandler>(this, "FilterFireTargets"));
}

void LineOfSightFilter::FilterTrackerTargets(const ScriptRef<TargetList>& targets) {
    // With an empty mask no layer can block, so the list is left whole and no line is cast.
    if (trackerBlockingLayers.m_Mask == 0) return;
    Filter(targets, tracker->area->get_transform()->get_position(), trackerBlockingLayers.m_Mask);
}

void LineOfSightFilter::FilterFireTargets(const ScriptRef<TargetList>& targets) {
    if (fireBlockingLayers.m_Mask == 0) return;
    // Lines start at the emitter if there is one, otherwise at the controller's own position.
    const Vector3 origin = Object::op_Implicit(fireController->emitter) ? fireController->emitter->get_position()
                                                                        : fireController->get_transform()->get_position();
    Filter(targets, origin, fireBlockingLayers.m_Mask);
}

void LineOfSightFilter::Filter(const ScriptRef<TargetList>& targets, Vector3 origin, int32_t blockingLayers) {
    // Walks a second list because Remove changes `targets`, which would upset a loop running over
    // it.
    ScriptRef<TargetList> walked = New<TargetList>(targets);
    for (const Target& target : *walked)
        if (!IsVisible(origin, target.transform->get_position(), blockingLayers)) targets->Remove(target);
}

bool LineOfSightFilter::IsVisible(Vector3 origin, Vector3 target, int32_t blockingLayers) {
    // Linecast is true when something on the given layers is hit, hence the negation.
    if (testMode != kSixPointTest) return !OrvexEngine::Physics::Linecast(origin, target, blockingLayers);
    // The offsets follow the world axes, not the target's rotation. With testRadius 1, a target at
    // (0, 0, 10) is probed at (1, 0, 10), (0, 1, 10), (0, 0, 11) and their opposites; its centre
    // is not tested.
    const Vector3 offsets[] = {Vector3::get_right(), Vector3::get_up(), Vector3::get_forward(),
                               Vector3::get_left(), Vector3::get_down(), Vector3::get_back()};
    // One clear line is enough, so the loop stops at the first; a target is hidden only when all
    // six are blocked.
    for (const Vector3& offset : offsets)
        if (!OrvexEngine::Physics::Linecast(origin, target + offset * testRadius, blockingLayers)) return true;
    return false;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LineOfSightFilter, Plugins::kPluginsImage, "", "LineOfSightFilter") {
    c.field(ORVEX_FIELD(Public, tracker)).field(ORVEX_FIELD(Public, fireController))
     .field(ORVEX_FIELD(Public, trackerBlockingLayers)).field(ORVEX_FIELD(Public, fireBlockingLayers))
     .field(ORVEX_FIELD(Public, testMode)).field(ORVEX_FIELD(Public, testRadius))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, FilterTrackerTargets), {"targets"}).method(ORVEX_METHOD(Public, FilterFireTargets), {"targets"});
}
