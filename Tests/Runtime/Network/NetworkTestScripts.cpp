/*
 * Gives the network tests script components that turn the callbacks and remote calls reaching them
 * into lines of text, kept in one shared list that a test can read. Several handlers then run an
 * action the test has placed in a global slot, so a test can step in at the exact moment of a
 * callback. A handler adds its line before it runs the action, so the action already finds that
 * line in the list. The registrations at the end tell the script runtime about the classes and
 * mark which methods carry the RPC attribute. The list and the slots last as long as the process,
 * so a test has to reset what it changes.
 */
#include "Tests/Runtime/Network/NetworkTestScripts.h"

#include <sstream>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/NetworkView.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexTest {

// Created on first use and handed out by reference, so a test clears the list through the same
// call it reads with. Lines from an earlier test stay until that is done.
std::vector<std::string>& NetworkCallsSeen() {
    static std::vector<std::string> calls;
    return calls;
}

// Empty until a test assigns it, and StateScript checks for that because calling an empty
// std::function throws. An action that captures a test's locals by reference must be cleared
// before they go out of scope.
std::function<void()>& StateWrittenAction() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& StateReadAction() {
    static std::function<void()> action;
    return action;
}

// Off by default, so a DestroyedOnAwake component survives its Awake unless a test asks otherwise.
bool& DestroyOnAwake() {
    static bool destroy = false;
    return destroy;
}

std::function<void()>& DisconnectedAction() {
    static std::function<void()> action;
    return action;
}

// Shared by OnPlayerConnected and OnConnectedToServer. An action that must tell them apart can
// look at the last recorded line.
std::function<void()>& ConnectedAction() {
    static std::function<void()> action;
    return action;
}

// One slot for three handlers: the failed connection, the disconnection and the event of the
// master server.
std::function<void()>& MasterServerAction() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& HitAction() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& InstantiatedAction() {
    static std::function<void()> action;
    return action;
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

void Record(const std::string& call) { OrvexTest::NetworkCallsSeen().push_back(call); }

// A null array gives "null" and an empty one "[]", so the two stay distinct in the recorded line.
template <class E>
std::string Join(const ScriptRef<ScriptArrayOf<E>>& array) {
    if (!array) return "null";
    std::ostringstream text;
    text << "[";
    // The unary plus promotes the element to int; without it a uint8_t would print as a character.
    // Bytes 7 and 65 give "[7,65]", and the bools true and false give "[1,0]".
    for (int32_t i = 0; i < array->GetLength(); ++i) text << (i ? "," : "") << +(*array.Get())[i];
    text << "]";
    return text.str();
}

}}  // namespace ::ORVEX_FILE_ID

namespace NetworkTestScripts {

// Puts one argument of each kind into a single line, so one comparison covers them all.
void EveryType::Everything(bool flag, int32_t count, float scale, const ScriptRef<ScriptString>& text, OrvexEngine::NetworkPlayer player,
                           OrvexEngine::NetworkViewID viewID, OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                           const ScriptRef<ScriptArrayOf<int32_t>>& numbers, const ScriptRef<ScriptArrayOf<uint8_t>>& bytes,
                           const ScriptRef<ScriptArrayOf<bool>>& flags, const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points) {
    using namespace ORVEX_FILE_ID;
    std::ostringstream out;
    // The stream's default format applies: a bool prints as 1 or 0 and a float with six
    // significant digits, so a scale of 1234.5678 reads 1234.57.
    out << "Everything(" << flag << "," << count << "," << scale << "," << (text ? ToUtf8(text) : "null") << "," << player.index << ","
        << viewID.m_LevelPrefix << "/" << viewID.m_ID << "/" << viewID.m_Type << "," << position.x << "/" << position.y << "/" << position.z
        << "," << rotation.x << "/" << rotation.y << "/" << rotation.z << "/" << rotation.w << "," << Join(numbers) << "," << Join(bytes)
        << "," << Join(flags) << ",";
    // Only y is written for each point, so y values 2 and 5 give "2;5;". A null array ends the
    // loop before GetLength is reached and looks the same as an empty one.
    for (int32_t i = 0; points && i < points->GetLength(); ++i) out << (*points.Get())[i].y << ";";
    out << ")";
    Record(out.str());
}

void EveryType::WithInfo(int32_t damage, OrvexEngine::NetworkMessageInfo info) {
    std::ostringstream out;
    out << "WithInfo(" << damage << "," << info.m_TimeStamp << "," << info.m_Sender.index << "," << info.m_ViewID.m_ID << ")";
    ORVEX_FILE_ID::Record(out.str());
}

void Receiver::Hit(int32_t damage) {
    ORVEX_FILE_ID::Record("Receiver.Hit(" + std::to_string(damage) + ")");
    // The first pair of parentheses fetches the slot, the second runs what it holds.
    if (OrvexTest::HitAction()) OrvexTest::HitAction()();
}
// The line is recorded before the exception is raised, so the call can be seen to have arrived
// although it fails.
void Receiver::Fail(int32_t damage) {
    ORVEX_FILE_ID::Record("Receiver.Fail(" + std::to_string(damage) + ")");
    RaiseSystemException("InvalidOperationException", "the call failed");
}
// A coroutine: the line after the yield is recorded only if the enumerator is resumed, which
// separates a call that was merely started from one that was carried on.
Enumerator Receiver::Later(int32_t damage) {
    ORVEX_FILE_ID::Record("Receiver.Later(" + std::to_string(damage) + ") first");
    ScriptRef<ScriptObject> wait;
    co_yield wait;
    ORVEX_FILE_ID::Record("Receiver.Later second");
}

// Same method names as Receiver, with the class in the text, so the lines show which component was
// reached. Fail raises nothing here.
void SecondReceiver::Hit(int32_t damage) { ORVEX_FILE_ID::Record("SecondReceiver.Hit(" + std::to_string(damage) + ")"); }
void SecondReceiver::Fail(int32_t damage) { ORVEX_FILE_ID::Record("SecondReceiver.Fail(" + std::to_string(damage) + ")"); }
void WithoutAttribute::Hit(int32_t damage) { ORVEX_FILE_ID::Record("WithoutAttribute.Hit(" + std::to_string(damage) + ")"); }
void DoubleParameter::Hit(int32_t damage, double) { ORVEX_FILE_ID::Record("DoubleParameter.Hit(" + std::to_string(damage) + ")"); }

void InstantiateListener::OnNetworkInstantiate(OrvexEngine::NetworkMessageInfo info) {
    ORVEX_FILE_ID::Record("OnNetworkInstantiate(" + std::to_string(info.m_Sender.index) + "," + std::to_string(info.m_ViewID.m_ID) + ")");
    if (OrvexTest::InstantiatedAction()) OrvexTest::InstantiatedAction()();
}

// Passes the component itself, where DestroyedOnAwake passes its whole game object. Nothing may
// use this after the call.
void DestroyedOnInstantiate::OnNetworkInstantiate(OrvexEngine::NetworkMessageInfo) { DestroyImmediate(this); }

void SessionListener::OnDisconnectedFromServer(int32_t reason) {
    ORVEX_FILE_ID::Record("OnDisconnectedFromServer(" + std::to_string(reason) + ")");
    if (OrvexTest::DisconnectedAction()) OrvexTest::DisconnectedAction()();
}

void SessionListener::OnPlayerConnected(int32_t player) {
    ORVEX_FILE_ID::Record("OnPlayerConnected(" + std::to_string(player) + ")");
    if (OrvexTest::ConnectedAction()) OrvexTest::ConnectedAction()();
}

// Records only; no action slot belongs to this callback.
void SessionListener::OnFailedToConnect(int32_t error) { ORVEX_FILE_ID::Record("OnFailedToConnect(" + std::to_string(error) + ")"); }

void SessionListener::OnFailedToConnectToMasterServer(int32_t error) {
    ORVEX_FILE_ID::Record("OnFailedToConnectToMasterServer(" + std::to_string(error) + ")");
    if (OrvexTest::MasterServerAction()) OrvexTest::MasterServerAction()();
}

void SessionListener::OnDisconnectedFromMasterServer(int32_t reason) {
    ORVEX_FILE_ID::Record("OnDisconnectedFromMasterServer(" + std::to_string(reason) + ")");
    if (OrvexTest::MasterServerAction()) OrvexTest::MasterServerAction()();
}

void SessionListener::OnMasterServerEvent(int32_t event) {
    ORVEX_FILE_ID::Record("OnMasterServerEvent(" + std::to_string(event) + ")");
    if (OrvexTest::MasterServerAction()) OrvexTest::MasterServerAction()();
}

void SessionListener::OnConnectedToServer() {
    ORVEX_FILE_ID::Record("OnConnectedToServer");
    if (OrvexTest::ConnectedAction()) OrvexTest::ConnectedAction()();
}

// The flag is read while Awake runs, so it has to be set before the component wakes.
void DestroyedOnAwake::Awake() {
    if (OrvexTest::DestroyOnAwake()) DestroyImmediate(get_gameObject());
}

// Serves both directions: the same Serialize calls write the fields or fill them, so health and
// aim must keep one order for both sides to agree. When reading, the recorded values are those
// just received.
void StateScript::OnSerializeNetworkView(const ScriptRef<OrvexEngine::BitStream>& stream, OrvexEngine::NetworkMessageInfo info) {
    lastStream = stream;
    const bool writing = stream->get_isWriting();
    // A quiet script leaves the stream untouched, records nothing and runs no action, but
    // lastStream is already set. Reading ignores quiet.
    if (writing && quiet) return;
    stream->Serialize(health);
    stream->Serialize(aim, 0.001f);
    std::ostringstream out;
    out << (writing ? "writing(" : "reading(") << health << "," << aim.x << "," << info.m_Sender.index << "," << info.m_ViewID.m_ID << ")";
    ORVEX_FILE_ID::Record(out.str());
    if (writing && OrvexTest::StateWrittenAction()) OrvexTest::StateWrittenAction()();
    if (!writing && OrvexTest::StateReadAction()) OrvexTest::StateReadAction()();
}
// Uses the stream outside the callback that delivered it, so OnSerializeNetworkView must have run
// before.
void StateScript::UseLastStream() { lastStream->Serialize(health); }

// Sends "Hit" through the view of its own game object, which must have one. The mode is cast
// unchecked. With damage 7 the arguments are a boxed 7 and "shot", and a Caller.Hit run with them
// from sender 1 records "Caller.Hit(7,shot,1)".
void Caller::Fire(int32_t mode, int32_t damage) {
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(2);
    args->Set(0, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &damage));
    args->Set(1, ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8("shot").Object()));
    get_gameObject()->get_networkView()->RPC(ScriptString::FromUtf8("Hit"), OrvexEngine::RPCMode(mode), args);
}
// Boxes a double where Fire boxes an int32_t, and sends it as the only argument.
void Caller::FireUnsupported() {
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(1);
    const double extra = 1.0;
    args->Set(0, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<double>(), &extra));
    get_gameObject()->get_networkView()->RPC(ScriptString::FromUtf8("Hit"), OrvexEngine::RPCMode::All, args);
}
// Takes one parameter more than Fire sends: the message info is not among the sender's arguments.
void Caller::Hit(int32_t damage, const ScriptRef<ScriptString>& label, OrvexEngine::NetworkMessageInfo info) {
    ORVEX_FILE_ID::Record("Caller.Hit(" + std::to_string(damage) + "," + ToUtf8(label) + "," + std::to_string(info.m_Sender.index) + ")");
}

}  // namespace NetworkTestScripts

using OrvexTest::kNetworkScriptsImage;

// methodAttribute applies to the method registered just before it, so it has to be repeated for
// each one. Parameter names follow the order of the signature.
ORVEX_REGISTER(NetworkTestScripts::EveryType, kNetworkScriptsImage, "", "EveryType") {
    c.method(ORVEX_METHOD(Public, Everything), {"flag", "count", "scale", "text", "player", "viewID", "position", "rotation", "numbers", "bytes",
                                                "flags", "points"})
     .methodAttribute<OrvexEngine::RPC>()
     .method(ORVEX_METHOD(Public, WithInfo), {"damage", "info"})
     .methodAttribute<OrvexEngine::RPC>();
}
ORVEX_REGISTER(NetworkTestScripts::Receiver, kNetworkScriptsImage, "", "Receiver") {
    c.method(ORVEX_METHOD(Public, Hit), {"damage"}).methodAttribute<OrvexEngine::RPC>()
     .method(ORVEX_METHOD(Public, Fail), {"damage"}).methodAttribute<OrvexEngine::RPC>()
     .method(ORVEX_METHOD(Public, Later), {"damage"}).methodAttribute<OrvexEngine::RPC>();
}
ORVEX_REGISTER(NetworkTestScripts::SecondReceiver, kNetworkScriptsImage, "", "SecondReceiver") {
    c.method(ORVEX_METHOD(Public, Hit), {"damage"}).methodAttribute<OrvexEngine::RPC>()
     .method(ORVEX_METHOD(Public, Fail), {"damage"}).methodAttribute<OrvexEngine::RPC>();
}
// Hit has the same signature as Receiver's and differs in its registration only by the absent RPC
// attribute.
ORVEX_REGISTER(NetworkTestScripts::WithoutAttribute, kNetworkScriptsImage, "", "WithoutAttribute") {
    c.method(ORVEX_METHOD(Public, Hit), {"damage"});
}
ORVEX_REGISTER(NetworkTestScripts::DoubleParameter, kNetworkScriptsImage, "", "DoubleParameter") {
    c.method(ORVEX_METHOD(Public, Hit), {"damage", "extra"}).methodAttribute<OrvexEngine::RPC>();
}
ORVEX_REGISTER(NetworkTestScripts::InstantiateListener, kNetworkScriptsImage, "", "InstantiateListener") {
    c.method(ORVEX_METHOD(Private, OnNetworkInstantiate), {"info"});
}
ORVEX_REGISTER(NetworkTestScripts::DestroyedOnInstantiate, kNetworkScriptsImage, "", "DestroyedOnInstantiate") {
    c.method(ORVEX_METHOD(Private, OnNetworkInstantiate), {"info"});
}
// These callbacks are registered as private and without the RPC attribute, unlike the remote calls
// above.
ORVEX_REGISTER(NetworkTestScripts::SessionListener, kNetworkScriptsImage, "", "SessionListener") {
    c.method(ORVEX_METHOD(Private, OnDisconnectedFromServer), {"reason"})
     .method(ORVEX_METHOD(Private, OnPlayerConnected), {"player"})
     .method(ORVEX_METHOD(Private, OnConnectedToServer))
     .method(ORVEX_METHOD(Private, OnFailedToConnect), {"error"})
     .method(ORVEX_METHOD(Private, OnFailedToConnectToMasterServer), {"error"})
     .method(ORVEX_METHOD(Private, OnDisconnectedFromMasterServer), {"reason"})
     .method(ORVEX_METHOD(Private, OnMasterServerEvent), {"event"});
}
ORVEX_REGISTER(NetworkTestScripts::DestroyedOnAwake, kNetworkScriptsImage, "", "DestroyedOnAwake") {
    c.method(ORVEX_METHOD(Private, Awake));
}
// The field quiet is not registered, so it is set from C++ and not through the runtime's field
// data.
ORVEX_REGISTER(NetworkTestScripts::StateScript, kNetworkScriptsImage, "", "StateScript") {
    c.field(ORVEX_FIELD(Public, health)).field(ORVEX_FIELD(Public, aim)).field(ORVEX_FIELD(Public, lastStream))
     .method(ORVEX_METHOD(Private, OnSerializeNetworkView), {"stream", "info"})
     .method(ORVEX_METHOD(Public, UseLastStream));
}
// Only Hit carries the RPC attribute; the two Fire methods are the sending side.
ORVEX_REGISTER(NetworkTestScripts::Caller, kNetworkScriptsImage, "", "Caller") {
    c.method(ORVEX_METHOD(Public, Fire), {"mode", "damage"}).method(ORVEX_METHOD(Public, FireUnsupported))
     .method(ORVEX_METHOD(Public, Hit), {"damage", "label", "info"}).methodAttribute<OrvexEngine::RPC>();
}
