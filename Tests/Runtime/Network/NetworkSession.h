// The engine's manager as a server on 127.0.0.1 against kit peers that join as clients on other
// loopback addresses, every peer stepped by hand on one shared clock, every wait bounded.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/NatPunchthrough.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Tests/Runtime/Network/NetworkTestLog.h"

namespace NetworkTest {

// The facilitator's introduction of `client` to NAT target 77 at `target`, the attempt the
// client's to start.
inline void IntroduceToTarget(NetKit::Peer& facilitator, const NetKit::Address& client, const NetKit::Address& target) {
    NetKit::BitStream introduction;
    introduction.WriteU8(NetKit::kMessageNatConnectAt);
    introduction.WriteU64(77);
    introduction.WriteAddress(target);
    introduction.WriteBool(true);
    facilitator.Send(introduction, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, client, false);
}

// A peer without a thread of its own, stepped by hand on the test's clock.
inline NetKit::PeerSettings ManualPeer(const uint64_t& clockMs) {
    NetKit::PeerSettings settings;
    settings.ownThread = false;
    settings.clock = [&clockMs] { return clockMs; };
    return settings;
}

// A kit peer playing the server: answers each join request it has received with the client init
// of player 1 (batch size 50, batches 2 and 3); the last joining address goes to `client`.
inline void AnswerJoins(NetKit::Peer& server, NetKit::Address& client) {
    while (NetKit::PacketPtr packet = server.Receive()) {
        if (packet->Length() == 0 || packet->data[0] != NetworkMessages::kJoinRequest) continue;
        client = packet->sender;
        NetKit::BitStream init;
        NetworkMessages::WriteClientInit(init, {1, 0, 1, 50, {2, 3}});
        server.Send(init, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, client, false);
    }
}

// A packet of `stream`'s bytes as `sender` sent it.
inline NetKit::Packet PacketFrom(const NetKit::Address& sender, const NetKit::BitStream& stream, uint64_t senderId = 0) {
    NetKit::Packet packet;
    packet.data.assign(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
    packet.sender = sender;
    packet.senderId = senderId;
    return packet;
}

// `length` bytes as the proxy relays them for its client at `origin`.
inline NetKit::BitStream Relayed(const NetKit::Address& origin, const void* bytes, size_t length) {
    NetKit::BitStream stream;
    stream.WriteU8(NetworkMessages::kRelayed);
    stream.WriteAddress(origin);
    stream.WriteBytes(bytes, length);
    return stream;
}
inline NetKit::BitStream Relayed(const NetKit::Address& origin, const NetKit::BitStream& inner) {
    return Relayed(origin, inner.GetData(), inner.GetNumberOfBytesUsed());
}

struct Client {
    std::unique_ptr<NetKit::Peer> peer;
    std::vector<NetKit::PacketPtr> inbox;
    std::vector<uint64_t> callStamps;  // "Hit" calls that arrived, by their timestamps
    std::vector<uint32_t> batches;
    int destroys = 0;
    int instantiates = 0;
    int Count(uint8_t number) const {
        int count = 0;
        for (const auto& packet : inbox) count += NetworkMessages::MessageNumber(packet->Data(), packet->Length()) == number;
        return count;
    }
};

class SessionTest : public ::testing::Test {
protected:
    // As in a running game: the views' scene-ID check is for the world outside play.
    void SetUp() override {
        SetIsWorldPlaying(true);
        Log() = std::make_unique<OrvexTest::LogCapture>();
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer(Manual());
        ASSERT_EQ(m_Manager.InitializeServer(4, 0, "127.0.0.1"), 0);
    }
    void TearDown() override {
        m_Manager.Disconnect(0);
        m_Manager.ReplacePeer({});
        Log().reset();
        SetIsWorldPlaying(false);
    }

    NetKit::PeerSettings Manual() { return ManualPeer(m_ClockMs); }

    void Round() {
        m_Manager.GetPeer().Step();
        for (Client* client : m_Clients) {
            client->peer->Step();
            while (NetKit::PacketPtr packet = client->peer->ReceiveLeavingCalls()) {
                if (packet->data[0] == NetKit::kMessageRemoteCall) client->peer->HandleRemoteCall(packet->Data(), packet->Length(), packet->sender);
                client->inbox.push_back(std::move(packet));
            }
        }
        m_Manager.NetworkUpdate(double(m_ClockMs) / 1000.0);
        m_ClockMs += 10;
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 2000; ++round) {
            Round();
            if (done()) return true;
        }
        return false;
    }

    // On `port`, or on one the system picks when 0; `beforeRequest` runs once connected, before the
    // join request goes out.
    bool Join(Client& client, int hostByte, uint16_t port = 0, const std::function<void()>& beforeRequest = {}) {
        client.peer = std::make_unique<NetKit::Peer>(Manual());
        const std::string host = "127.0.0." + std::to_string(hostByte);
        if (!client.peer->Startup(1, port, 0, host.c_str())) return false;
        Client* target = &client;
        client.peer->RegisterRemoteCall("Hit", [target](const NetKit::RemoteCallInfo& call) {
            target->callStamps.push_back(call.hasTimestamp ? call.timestampMs : 0);
        });
        client.peer->RegisterRemoteCall("__RPCReceiveViewIDBatch", [target](const NetKit::RemoteCallInfo& call) {
            NetKit::BitStream bits(call.bits, call.bitCount, true);
            uint32_t batch = 0;
            if (bits.ReadU32(batch)) target->batches.push_back(batch);
        });
        client.peer->RegisterRemoteCall("__RPCNetworkDestroy", [target](const NetKit::RemoteCallInfo&) { ++target->destroys; });
        client.peer->RegisterRemoteCall("__RPCNetworkInstantiate", [target](const NetKit::RemoteCallInfo&) { ++target->instantiates; });
        m_Clients.push_back(&client);
        client.peer->Connect("127.0.0.1", m_Manager.GetPort(), nullptr, 0);
        if (!RunUntil([&] { return client.Count(NetKit::kMessageConnectionAccepted) > 0; })) return false;
        if (beforeRequest) beforeRequest();
        NetKit::BitStream join;
        NetworkMessages::WriteJoinRequest(join);
        client.peer->Send(join, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, ServerAddress(), false);
        return RunUntil([&] { return client.Count(NetworkMessages::kClientInit) > 0; });
    }

    // Sends a call to the server with the client's current time as its stamp.
    void Call(Client& client, const char* name, const NetKit::BitStream& bits) {
        const uint64_t now = client.peer->GetTime();
        client.peer->Call(name, bits.GetData(), bits.GetNumberOfBitsUsed(), NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0,
                          ServerAddress(), false, &now);
    }

    NetKit::Address ServerAddress() {
        NetKit::Address address;
        address.SetDotted("127.0.0.1", m_Manager.GetPort());
        return address;
    }

    NetworkManager& m_Manager = GetNetworkManager();
    uint64_t m_ClockMs = 1000;
    std::vector<Client*> m_Clients;
};

}  // namespace NetworkTest
