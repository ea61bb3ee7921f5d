/*
 * Keeps a guarded object inactive until the player comes near, by swapping which of the two is the
 * parent. The sensor starts as the object's child. Asleep, it takes the object's place in the
 * hierarchy and holds the object beneath it; awake, it goes back under the object and moves along
 * with it. Initialise must run first, as the trigger handlers rely on the target, sphere and base
 * radius it stores.
 */
#include "Managed/SecondaryScripts/ProximityActivator.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ProximityActivator::initialise() {
    // Read before putToSleep changes the hierarchy, because afterwards the sensor's parent is no
    // longer the guarded object.
    target = get_transform()->get_parent()->get_gameObject();
    sphere = GetComponent<OrvexEngine::SphereCollider>();
    baseRadius = sphere->get_radius();
    putToSleep();
}

void ProximityActivator::onEntered(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!other->get_gameObject()->CompareTag("Player"_s)) return;
    // The target lies under the sensor only while asleep, so this parent check stops a second
    // entry from waking it again.
    if (OrvexEngine::Object::op_Equality(target->get_transform()->get_parent(), get_transform())) wake();
}

void ProximityActivator::onLeft(const ScriptRef<OrvexEngine::Collider>& other) {
    if (other->get_gameObject()->CompareTag("Player"_s)) putToSleep();
}

void ProximityActivator::putToSleep() {
    ScriptRef<OrvexEngine::Transform> guarded = target->get_transform();
    // The sensor must leave the object before the object goes under it, or each would be the
    // other's parent. It also has to be out before the deactivation, which would switch off a
    // child sensor too.
    get_transform()->set_parent(guarded->get_parent());
    guarded->set_parent(get_transform());
    target->SetActive(false);
    sphere->set_radius(baseRadius);
}

void ProximityActivator::wake() {
    ScriptRef<OrvexEngine::Transform> guarded = target->get_transform();
    // The same order in reverse: the object returns to the outer parent first, which frees the
    // sensor to become its child.
    guarded->set_parent(get_transform()->get_parent());
    target->SetActive(true);
    get_transform()->set_parent(guarded);
    // The wider radius while awake keeps a player at the edge from toggling the object: a base of
    // 10 wakes at 10 and sleeps beyond 11. Both radii come from the stored base, so repeated
    // cycles do not enlarge it.
    sphere->set_radius(baseRadius * 1.1f);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ProximityActivator, SecondaryGame::kSecondaryScriptsImage, "", "ProximityActivator") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, sphere)).field(ORVEX_FIELD(Public, baseRadius))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, initialise))
     .method(ORVEX_METHOD(Public, onEntered), {"other"}).method(ORVEX_METHOD(Public, onLeft), {"other"})
     .method(ORVEX_METHOD(Public, putToSleep)).method(ORVEX_METHOD(Public, wake))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"})
     .method(ORVEX_METHOD(Private, OnTriggerExit), {"other"});
}
