/*
 * Supplies script classes that stand in for game code and record the calls they receive, and a
 * sweep that removes the objects a test leaves behind. The recorder, the client and the save
 * listener all append text lines to one shared list, so a test can compare the order of calls
 * across them and then take the list, which empties it. The registrations describe these classes
 * and their members to the script runtime. The sweep is separate: it notes the living objects when
 * constructed and later destroys newer ones.
 */
#include "Tests/Managed/Plugins/ServiceTestScripts.h"

#include <algorithm>
#include <iterator>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/GamesServiceHelper/GameServicesHelperObject.h"
#include "Managed/Plugins/GameServicesAchievementRecord.h"
#include "Managed/Plugins/GameServicesDispatcher.h"
#include "Managed/Plugins/GameServicesSaveListener.h"
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Managed/Plugins/MainThreadDispatcher.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace TestScripts {

// The list is created on first use and lives as long as the program. Lines nobody takes are
// therefore still there for the next test.
std::vector<std::string>& ServiceRecorder::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

std::vector<std::string> ServiceRecorder::TakeHeard() {
    // This must be a copy: a reference to the shared list would be emptied by the clear below.
    std::vector<std::string> heard = Heard();
    Heard().clear();
    return heard;
}

// The object's name comes first, so a test can tell which of several recorders was reached. A null
// text is written as "null".
void ServiceRecorder::HearText(const ScriptRef<ScriptString>& text) {
    Heard().push_back(get_gameObject()->get_name()->ToUtf8() + ":" + (text ? text->ToUtf8() : "null"));
}
void ServiceRecorder::HearNothing() { Heard().push_back(get_gameObject()->get_name()->ToUtf8()); }
void ServiceRecorder::HearStatic(const ScriptRef<ScriptString>& text) { Heard().push_back("static:" + text->ToUtf8()); }
void ServiceRecorder::HearFlag(bool value) { Heard().push_back(value ? "flag true" : "flag false"); }
void ServiceRecorder::HearKeys(const ScriptRef<System::List<ScriptRef<ScriptObject>>>& keys) {
    std::string line = "keys";
    // A space goes before the first key and commas before the others, so a and b give "keys a,b"
    // and an empty list gives just "keys".
    for (int32_t i = 0; i < keys->get_Count(); ++i) line += (i ? "," : " ") + keys->get_Item(i)->ToString()->ToUtf8();
    Heard().push_back(line);
}
void ServiceRecorder::HearDocuments(const ScriptRef<Plugins::iCloudDocument::Documents>& documents) {
    // The count is a line of its own, so two documents add three lines.
    Heard().push_back("documents " + std::to_string(documents->get_Count()));
    for (int32_t i = 0; i < documents->get_Count(); ++i) Heard().push_back(documents->get_Item(i)->ToString()->ToUtf8());
}
void ServiceRecorder::HearIdentity() { Heard().push_back("identity"); }
void ServiceRecorder::FirstAction() { Heard().push_back("action 1"); }
void ServiceRecorder::SecondAction() { Heard().push_back("action 2"); }
// Writes "chained" at once but only queues the other action, so "action 1" appears when the
// dispatcher gets to it.
void ServiceRecorder::ChainedAction() {
    Heard().push_back("chained");
    Plugins::CallbackManagerBase::get_Dispatcher()->Enqueue(
        BindStaticDelegate<System::Action<>, ServiceRecorder>("FirstAction"));
}
// This helper and the one in QueueFirstOnHelper share a class name and differ only in their
// namespace, so the qualifier decides which of them receives the action.
void ServiceRecorder::QueueFirstOnFirstPass() {
    GameServices::GameServicesHelperObject::QueueOnMainThread(BindStaticDelegate<System::Action<>, ServiceRecorder>("FirstAction"));
}
void ServiceRecorder::QueueFirstOnHelper() {
    GamesServiceHelper::GameServicesHelperObject::QueueOnMainThread(BindStaticDelegate<System::Action<>, ServiceRecorder>("FirstAction"));
}
// Writes no line before raising, so a test sees this action only through the exception.
void ServiceRecorder::FailingAction() { RaiseSystemException("InvalidOperationException", "action failed"); }

namespace {
// The line is written before the callback runs, so a request comes ahead of anything its callback
// records. The callback is optional and is called with true before Note returns.
void Note(const std::string& line, const ScriptRef<GameServices::GameServicesClient::BoolCallback>& callback = nullptr) {
    ServiceRecorder::Heard().push_back(line);
    if (callback) callback->Invoke(true);
}
}  // namespace

void ServiceTestClient::Authenticate(const ScriptRef<BoolCallback>& callback, bool silent) {
    Note(silent ? "authenticate silently" : "authenticate", callback);
}
void ServiceTestClient::SignOut() { Note("sign out"); }
ServiceTestClient::Str ServiceTestClient::GetUserId() { return "user-7"_s; }
ServiceTestClient::Str ServiceTestClient::GetUserDisplayName() { return "Ada"_s; }
// The id is ignored: whatever the test put in `achievement` is returned, which is null until it is
// set.
ScriptRef<GameServices::Api::AchievementRecord> ServiceTestClient::GetAchievement(const Str&) { return achievement; }
void ServiceTestClient::UnlockAchievement(const Str& id, const ScriptRef<BoolCallback>& callback) { Note("unlock " + ToUtf8(id), callback); }
void ServiceTestClient::RevealAchievement(const Str& id, const ScriptRef<BoolCallback>& callback) { Note("reveal " + ToUtf8(id), callback); }
void ServiceTestClient::IncrementAchievement(const Str& id, int32_t steps, const ScriptRef<BoolCallback>& callback) {
    Note("increment " + ToUtf8(id) + " " + std::to_string(steps), callback);
}
void ServiceTestClient::ShowAchievementsUI() { Note("achievements screen"); }
// A null id is accepted here and written as "null", so a request that names no leaderboard can be
// told apart.
void ServiceTestClient::ShowLeaderboardUI(const Str& id) { Note("leaderboard screen " + (id ? id->ToUtf8() : "null")); }
void ServiceTestClient::SubmitScore(const Str& id, int64_t score, const ScriptRef<BoolCallback>& callback) {
    Note("submit " + ToUtf8(id) + " " + std::to_string(score), callback);
}
// Only the slot is written down. The data and the listener are left alone, so no OnStateSaved
// follows from this call; LoadSlot treats its listener the same way.
void ServiceTestClient::SaveSlot(int32_t slot, const ScriptRef<ScriptArray>&, const ScriptRef<GameServices::GameServicesSaveListener>&) {
    Note("save " + std::to_string(slot));
}
void ServiceTestClient::LoadSlot(int32_t slot, const ScriptRef<GameServices::GameServicesSaveListener>&) { Note("load " + std::to_string(slot)); }

void ServiceSaveListener::OnStateLoaded(bool success, int32_t slot, const ScriptRef<ScriptArray>& data) {
    // Only the presence of data is noted, not its content: slot 2 loaded with data gives "loaded
    // true 2 data".
    Note(std::string("loaded ") + (success ? "true " : "false ") + std::to_string(slot) + (data ? " data" : ""));
}
void ServiceSaveListener::OnStateSaved(bool success, int32_t slot) {
    Note(std::string("saved ") + (success ? "true " : "false ") + std::to_string(slot));
}

}  // namespace TestScripts

// Actions are bound by method name, as in BindStaticDelegate with "FirstAction", so a renamed
// method needs its string changed as well. Instance and static methods are registered through
// different macros.
ORVEX_REGISTER(TestScripts::ServiceRecorder, OrvexTest::kTestScriptsImage, "Services", "ServiceRecorder") {
    c.method(ORVEX_METHOD(Public, HearText), {"text"}).method(ORVEX_METHOD(Public, HearNothing))
     .method(ORVEX_STATIC_METHOD(Public, HearStatic), {"text"}).method(ORVEX_STATIC_METHOD(Public, HearFlag), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, HearKeys), {"keys"}).method(ORVEX_STATIC_METHOD(Public, HearDocuments), {"documents"})
     .method(ORVEX_STATIC_METHOD(Public, HearIdentity))
     .method(ORVEX_STATIC_METHOD(Public, FirstAction)).method(ORVEX_STATIC_METHOD(Public, SecondAction))
     .method(ORVEX_STATIC_METHOD(Public, ChainedAction))
     .method(ORVEX_STATIC_METHOD(Public, QueueFirstOnFirstPass)).method(ORVEX_STATIC_METHOD(Public, QueueFirstOnHelper)).method(ORVEX_STATIC_METHOD(Public, FailingAction));
}

ORVEX_REGISTER(TestScripts::ServiceTestClient, OrvexTest::kTestScriptsImage, "Services", "ServiceTestClient") {
    // Naming the interface here tells the script runtime that the class implements it, in addition
    // to the C++ inheritance.
    c.implements<GameServices::GameServicesClient>().field(ORVEX_FIELD(Public, achievement));
}
ORVEX_REGISTER(TestScripts::ServiceSaveListener, OrvexTest::kTestScriptsImage, "Services", "ServiceSaveListener") {
    c.implements<GameServices::GameServicesSaveListener>();
}

namespace { namespace ORVEX_FILE_ID {

std::vector<int> LiveObjects(int classID) {
    // The search fills a temporary allocation, so the ids are copied into an ordinary vector that
    // can be kept for the length of a test.
    dynamic_array<int> found(kMemTempAlloc);
    Object::FindAllDerivedObjects(classID, &found, true);
    return std::vector<int>(found.begin(), found.end());
}

// The live objects of the class that were not alive when `before` was taken (both sorted).
std::vector<int> MadeSince(const std::vector<int>& before, int classID) {
    std::vector<int> now = LiveObjects(classID), made;
    // The difference is only right for ascending lists. With 4 and 9 before and 4, 7, 9 and 12
    // now, it gives 7 and 12; an id that has since disappeared is simply not reported.
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(made));
    return made;
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestScripts {

// Has to be constructed before the objects it should remove, since anything alive at this moment
// is spared.
MadeObjectsSweep::MadeObjectsSweep()
    : m_GameObjects(ORVEX_FILE_ID::LiveObjects(kClassGameObject)), m_Scripts(ORVEX_FILE_ID::LiveObjects(kClassMonoScript)) {}

void MadeObjectsSweep::Sweep() {
    for (int id : ORVEX_FILE_ID::MadeSince(m_GameObjects, kClassGameObject)) {
        // Destroying one object can take others in the list with it, so ids are kept instead of
        // pointers and looked up again each time; one already gone gives null and is skipped.
        auto* gameObject = static_cast<::GameObject*>(Object::IDToPointer(id));
        if (gameObject == nullptr) continue;
        Transform* transform = gameObject->GetTransformPtr();
        // An object with a parent is passed over, because destroying the root of a hierarchy
        // destroys its children too.
        if (transform != nullptr && transform->GetParent() != nullptr) continue;
        DestroyObjectHighLevel(gameObject, true);
    }
    // Scripts are assets outside the object hierarchy, so they are destroyed singly, once the
    // components that used them are gone.
    for (int id : ORVEX_FILE_ID::MadeSince(m_Scripts, kClassMonoScript))
        if (Object* script = Object::IDToPointer(id)) Object::DestroySingleObject(script);
    // Swapping with an empty array takes the storage away from the player state as well as the
    // entries, and it is freed when `kept` goes out of scope. Clearing the list could leave its
    // allocation in place.
    dynamic_array<int> kept(kMemManager);
    kept.swap(GetPlayerState().dontDestroyOnLoad);
}

}  // namespace TestScripts
