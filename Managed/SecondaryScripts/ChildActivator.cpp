/*
 * Start, entry and exit all go through switchInTurn, which launches setActiveInTurn as a coroutine
 * with the wanted state. Start passes false, so the area sleeps until the player's first entry.
 * This object stays active itself, as its trigger and coroutines need it.
 */
#include "Managed/SecondaryScripts/ChildActivator.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

// An empty list lets the routine go straight on to the children when no objects are listed.
void ChildActivator::ctor() { objects = New<System::List<ScriptRef<OrvexEngine::GameObject>>>(); }

void ChildActivator::Start() { switchInTurn(false); }

void ChildActivator::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    // Other colliders entering the trigger change nothing.
    if (other->get_gameObject()->CompareTag("Player"_s)) switchInTurn(true);
}

void ChildActivator::OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) {
    if (other->get_gameObject()->CompareTag("Player"_s)) switchInTurn(false);
}

void ChildActivator::switchInTurn(bool active) {
    Generator routine = setActiveInTurn(active);
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(routine.TakeObject().Object()));
}

Generator ChildActivator::setActiveInTurn(bool active) {
    // Destroyed entries read as null and cost no frame.
    for (int32_t i = 0; i < objects->get_Count(); ++i) {
        // Index and count are read anew after each yield, so the list may change length while the
        // routine runs.
        ScriptRef<OrvexEngine::GameObject> entry = objects->get_Item(i);
        if (!OrvexEngine::Object::op_Implicit(entry)) continue;
        entry->SetActive(active);
        co_yield nullptr;
    }
    // Inactive children are counted and returned too, which is what allows them to be woken again.
    // Ten children take ten frames.
    for (int32_t i = 0; i < get_transform()->get_childCount(); ++i) {
        get_transform()->GetChild(i)->get_gameObject()->SetActive(active);
        co_yield nullptr;
    }
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ChildActivator, SecondaryGame::kSecondaryScriptsImage, "", "ChildActivator") {
    c.field(ORVEX_FIELD(Public, objects)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, setActiveInTurn), {"active"}).method(ORVEX_METHOD(Public, OnTriggerExit), {"other"})
     .method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"});
}
