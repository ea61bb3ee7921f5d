/*
 * Turns trigger and collision callbacks into wired messages and keeps a list of what is inside.
 * Each callback first reduces its collider to one game object; an enter then tests layer and tag
 * and adds the object, while an exit looks it up and removes it. Both share the occupants list,
 * and its length after the change decides whether the first-enter or last-exit message follows the
 * plain one. Destroyed entries are purged before that length is read, so they don't distort it.
 */
#include "Managed/Game/TriggerMessageZone.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MessageList.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// The body's object when the collider belongs to one, so a body of several colliders is one occupant.
// None for a collider destroyed while touching: its touch ends with no collider.
ScriptRef<OrvexEngine::GameObject> OtherObject(const ScriptRef<OrvexEngine::Collider>& collider) {
    if (!Game::IsLive(collider)) return {};
    const ScriptRef<OrvexEngine::Rigidbody> body = collider->get_attachedRigidbody();
    return Game::IsLive(body) ? body->get_gameObject() : collider->get_gameObject();
}

}}  // namespace ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using Occupants = System::List<ScriptRef<OrvexEngine::GameObject>>;

void TriggerMessageZone::ctor() {
    tagFilter = ""_s;
    occupants = New<Occupants>();
    layerMask = kAllLayers;
}

void TriggerMessageZone::Enable() { set_enabled(true); }
void TriggerMessageZone::Disable() { set_enabled(false); }

bool TriggerMessageZone::Accepts(const ScriptRef<OrvexEngine::GameObject>& other) {
    // Picks out the bit of the object's layer. With a mask of 0x500 (bits 8 and 10), layer 8 gives
    // 0x500 >> 8 = 5, whose low bit is 1, so it passes; layer 9 gives 2, low bit 0, and is
    // refused. The `& 31` keeps the shift within the mask's 32 bits.
    if (layerMask != kAllLayers && ((layerMask >> (other->get_layer() & 31)) & 1) == 0) return false;
    return System::String::IsNullOrEmpty(tagFilter) || System::String::CompareOrdinal(other->get_tag(), tagFilter) == 0;
}

// An occupant destroyed inside would otherwise hold the count up and hold back the first-enter and
// last-exit messages. Entries dropped here send no exit message.
void TriggerMessageZone::PurgeGone() {
    occupants->RemoveAll([](const ScriptRef<OrvexEngine::GameObject>& entry) { return !IsLive(entry); });
}

void TriggerMessageZone::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!get_enabled()) return;
    const ScriptRef<OrvexEngine::GameObject> entered = OtherObject(other);
    // Recorded before the filter, so GetLastOther may name an object the zone turned away.
    lastOther = entered;
    if (!Accepts(entered)) return;
    // Duplicates are not checked: an object reported twice has two entries, and each exit takes
    // out one. The last-exit message then waits for the second exit.
    occupants->Add(entered);
    PurgeGone();
    // The object is already listed when the receivers run, so they find it through GetOccupants.
    onEnter->Send(ScriptRef<OrvexEngine::Component>(this));
    if (occupants->get_Count() == 1) onFirstEnter->Send(ScriptRef<OrvexEngine::Component>(this));
}

void TriggerMessageZone::OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!get_enabled()) return;
    const ScriptRef<OrvexEngine::GameObject> left = OtherObject(other);
    lastOther = left;
    PurgeGone();
    // An object the filter refused has no entry, so its exit ends here without a message.
    // Returning after the first match also means the loop never goes on over a list it has just
    // shortened.
    for (int32_t i = 0; i < occupants->get_Count(); ++i) {
        if (!OrvexEngine::Object::op_Equality(occupants->get_Item(i), left)) continue;
        occupants->RemoveAt(i);
        onExit->Send(ScriptRef<OrvexEngine::Component>(this));
        if (occupants->get_Count() == 0) onLastExit->Send(ScriptRef<OrvexEngine::Component>(this));
        return;
    }
}

// Solid contacts pass on only their collider and so share the filter, list and messages of
// triggers.
void TriggerMessageZone::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) { OnTriggerEnter(collision->get_collider()); }
void TriggerMessageZone::OnCollisionExit(const ScriptRef<OrvexEngine::Collision>& collision) { OnTriggerExit(collision->get_collider()); }

}  // namespace Game

ORVEX_REGISTER(Game::TriggerMessageZone, Game::kGameImage, "", "TriggerMessageZone") {
    c.field(ORVEX_FIELD(Public, tagFilter)).field(ORVEX_FIELD(Public, onFirstEnter)).field(ORVEX_FIELD(Public, onLastExit))
     .field(ORVEX_FIELD(Public, onEnter)).field(ORVEX_FIELD(Public, onExit)).field(ORVEX_FIELD(Public, occupants))
     .field(ORVEX_FIELD(Public, lastOther)).field(ORVEX_FIELD(Public, layerMask))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, GetOccupants)).method(ORVEX_METHOD(Public, GetLastOther))
     .method(ORVEX_METHOD(Public, Enable)).method(ORVEX_METHOD(Public, Disable))
     .method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Public, OnTriggerExit), {"other"})
     .method(ORVEX_METHOD(Public, OnCollisionEnter), {"collision"}).method(ORVEX_METHOD(Public, OnCollisionExit), {"collision"});
}
