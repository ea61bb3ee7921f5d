// Script classes of the network tests' assembly: remote-call receivers that record what arrived
// as "<script>.<method>(<arguments>)".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/BitStream.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/NetworkMessageInfo.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexTest {

inline constexpr const char* kNetworkScriptsImage = "NetworkTestScripts";
std::vector<std::string>& NetworkCallsSeen();
// Run by the state script after it has written its state.
std::function<void()>& StateWrittenAction();
// Run by the state script after it has read a state.
std::function<void()>& StateReadAction();
// While set, a DestroyedOnAwake script destroys its game object in its Awake.
bool& DestroyOnAwake();
// Run by the session listener when it hears that the session ended.
std::function<void()>& DisconnectedAction();
// Run when a session began: a player joined this server, or this client reached its server.
std::function<void()>& ConnectedAction();
// Run by the session listener when it hears of a failed or ended master-server connection.
std::function<void()>& MasterServerAction();
// Run by Receiver.Hit after it recorded the call.
std::function<void()>& HitAction();
// Run by the instantiate listener after it recorded its call.
std::function<void()>& InstantiatedAction();

}  // namespace OrvexTest

namespace NetworkTestScripts {

// Takes every argument type a call can carry.
class EveryType final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EveryType);
public:
    void Everything(bool flag, int32_t count, float scale, const ScriptRef<ScriptString>& text, OrvexEngine::NetworkPlayer player,
                    OrvexEngine::NetworkViewID viewID, OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                    const ScriptRef<ScriptArrayOf<int32_t>>& numbers, const ScriptRef<ScriptArrayOf<uint8_t>>& bytes,
                    const ScriptRef<ScriptArrayOf<bool>>& flags, const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points);
    void WithInfo(int32_t damage, OrvexEngine::NetworkMessageInfo info);
};

class Receiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Receiver);
public:
    void Hit(int32_t damage);
    // Raises after recording.
    void Fail(int32_t damage);
    Enumerator Later(int32_t damage);
};

// Has "Hit" too; the second in a game object's order.
class SecondReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SecondReceiver);
public:
    void Hit(int32_t damage);
    void Fail(int32_t damage);
};

class WithoutAttribute final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WithoutAttribute);
public:
    void Hit(int32_t damage);
};

// A double cannot travel.
class DoubleParameter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DoubleParameter);
public:
    void Hit(int32_t damage, double extra);
};

// Records "OnNetworkInstantiate(<sender>,<view ID>)".
class InstantiateListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InstantiateListener);
public:
    void OnNetworkInstantiate(OrvexEngine::NetworkMessageInfo info);
};

// Destroys its own game object in Awake while OrvexTest::DestroyOnAwake() is set.
class DestroyedOnAwake final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DestroyedOnAwake);
public:
    void Awake();
};

// Destroys itself, the script alone, when it hears it was network instantiated.
class DestroyedOnInstantiate final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DestroyedOnInstantiate);
public:
    void OnNetworkInstantiate(OrvexEngine::NetworkMessageInfo info);
};

// Records "OnDisconnectedFromServer(<reason>)", then runs OrvexTest::DisconnectedAction().
class SessionListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SessionListener);
public:
    void OnDisconnectedFromServer(int32_t reason);
    // Record "OnPlayerConnected(<player>)" and "OnConnectedToServer", then run OrvexTest::ConnectedAction().
    void OnPlayerConnected(int32_t player);
    void OnConnectedToServer();
    // Records "OnFailedToConnect(<error>)".
    void OnFailedToConnect(int32_t error);
    // Record "OnFailedToConnectToMasterServer(<error>)", "OnDisconnectedFromMasterServer(<reason>)" and
    // "OnMasterServerEvent(<event>)", then run OrvexTest::MasterServerAction().
    void OnFailedToConnectToMasterServer(int32_t error);
    void OnDisconnectedFromMasterServer(int32_t reason);
    void OnMasterServerEvent(int32_t event);
};

// Its state is a health and an aim, through the stream in either direction; records
// "<writing|reading>(<health>,<aim.x>,<sender>,<view ID>)" and keeps the last stream it was given.
class StateScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StateScript);
public:
    int32_t health;
    OrvexEngine::Vector3 aim;
    ScriptRef<OrvexEngine::BitStream> lastStream;
    bool quiet;  // writes nothing while set, as a script with nothing to send yet
    void OnSerializeNetworkView(const ScriptRef<OrvexEngine::BitStream>& stream, OrvexEngine::NetworkMessageInfo info);
    // Uses the stream kept from the last call.
    void UseLastStream();
};

// Calls "Hit" with a damage and a label through its network view, in the mode given.
class Caller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Caller);
public:
    void Fire(int32_t mode, int32_t damage);
    // With an argument no call can carry.
    void FireUnsupported();
    // Records "Caller.Hit(<damage>,<label>,<sender>)".
    void Hit(int32_t damage, const ScriptRef<ScriptString>& label, OrvexEngine::NetworkMessageInfo info);
};

}  // namespace NetworkTestScripts
