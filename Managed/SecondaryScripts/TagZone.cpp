/*
 * Runs one action list when a matching collider enters the zone and another when it leaves. Both
 * callbacks ask Passes, so the same rule decides entering and leaving, and both hand the zone
 * itself to the list.
 */
#include "Managed/SecondaryScripts/TagZone.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void TagZone::ctor() { tagFilter = "Player"_s; }

bool TagZone::Passes(const ScriptRef<OrvexEngine::Collider>& other) {
    // Trigger colliders are turned away before the tag is looked at, so overlapping zones do not
    // set each other off.
    if (other->get_isTrigger()) return false;
    // An empty filter accepts here without comparing tags.
    return System::String::IsNullOrEmpty(tagFilter) || other->get_gameObject()->CompareTag(tagFilter);
}

void TagZone::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    if (Passes(other)) enterActions->run(this);
}

void TagZone::OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) {
    if (Passes(other)) exitActions->run(this);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TagZone, SecondaryGame::kSecondaryScriptsImage, "", "TagZone") {
    c.field(ORVEX_FIELD(Public, tagFilter)).field(ORVEX_FIELD(Public, enterActions)).field(ORVEX_FIELD(Public, exitActions))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, OnTriggerExit), {"other"}).method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"});
}
