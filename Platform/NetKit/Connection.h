// One connection's reliability layer: send queues by priority, acknowledgements and resends,
// fragments and their reassembly, duplicate datagrams and messages dropped, sequencing and
// ordering per channel. Its peer holds the lock around every call.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/Datagram.h"
#include "Platform/NetKit/SendOptions.h"

namespace NetKit {

// Counted per peer, for tests and diagnostics.
struct PeerStatistics {
    uint64_t datagramsSent = 0;
    uint64_t datagramsReceived = 0;
    uint64_t datagramsRefused = 0;   // unknown sender, corrupt or inconsistent
    uint64_t messagesResent = 0;
    uint64_t duplicatesDropped = 0;  // datagrams and reliable messages seen before
    uint64_t staleSequencedDropped = 0;
    uint64_t fragmentsDropped = 0;   // inconsistent with their message, or past the reassembly budget
};

struct DeliveredMessage {
    bool internal = false;
    std::vector<uint8_t> data;
};

class Connection {
public:
    using SendFunction = std::function<void(const std::vector<uint8_t>&)>;

    enum class State { kConnected, kClosing };

    Address address;
    uint64_t remoteId = 0;
    uint64_t clientNonce = 0;  // of the handshake that made it: a repeated proof is answered again
    bool incoming = false;
    bool guest = false;  // let in past the incoming limit, so it takes none of its places
    State state = State::kConnected;
    uint64_t timeoutMs = 10000;
    uint64_t lastReceiveMs = 0;
    uint64_t nextPingMs = 0;
    uint64_t closeDeadlineMs = 0;
    int lastPingMs = -1;
    int averagePingMs = -1;
    int64_t clockOffsetMs = 0;  // remote clock minus ours
    uint64_t bestRoundTripMs = ~uint64_t(0);

    // Splits a message longer than a fragment; false for an empty or oversized one.
    bool Queue(const uint8_t* data, size_t length, Priority priority, Reliability reliability, int channel, bool internal);
    // Puts acknowledgements, due resends and queued messages on the wire.
    void Flush(uint64_t nowMs, const SendFunction& send, PeerStatistics& statistics);
    // Whole messages in delivery order.
    void Receive(const ConnectedDatagram& datagram, uint64_t nowMs, std::vector<DeliveredMessage>& out, PeerStatistics& statistics);
    // Queued or sent and not yet acknowledged.
    bool HasUnacknowledged() const;
    // The reliable stream has not moved for the time-out, either way: a message sent that long
    // ago is still unacknowledged, or what arrived out of turn has waited that long for the gap
    // before it. Such a connection cannot recover.
    bool Stalled(uint64_t nowMs) const;
    void RecordRoundTrip(uint64_t sentMs, uint64_t remoteMs, uint64_t nowMs);
    // The connect handshake's reading of the remote clock, so that what arrives before the first
    // ping's answer is not stamped in the sender's clock; any round trip measured replaces it.
    void GuessClockOffset(uint64_t remoteMs, uint64_t localMs);

private:
    struct Outgoing {
        MessageHeader header;
        std::vector<uint8_t> payload;
        uint64_t nextResendMs = 0;
        uint64_t firstSentMs = 0;
    };
    struct Reassembly {
        MessageHeader header;
        std::vector<uint8_t> data;
        std::vector<bool> have;
        uint32_t received = 0;
    };

    enum class Sight { kNew, kSeen, kRefused };

    // A whole message, delivered or held for its turn; false when refused (it is then not
    // acknowledged, and the sender tries again).
    bool Accept(const MessageHeader& header, const uint8_t* payload, uint32_t length, std::vector<DeliveredMessage>& out,
                PeerStatistics& statistics);
    bool TakeFragment(const MessageView& message, std::vector<DeliveredMessage>& out, PeerStatistics& statistics);
    // Whether an ordered message may take its place in its channel: not behind it, not too far
    // ahead, and its place not already taken.
    bool InOrderWindow(const MessageHeader& header) const;
    Sight Look(uint32_t reliableNumber) const;
    // Records an accepted or held reliable number and acknowledges it.
    void Take(uint32_t reliableNumber);
    bool Waiting() const;
    bool FreshDatagram(uint32_t number);
    uint64_t ResendIntervalMs() const;

    std::array<std::deque<Outgoing>, kPriorityCount> m_Queues;
    std::map<uint32_t, Outgoing> m_Resend;
    std::vector<uint32_t> m_AcksToSend;
    uint32_t m_NextReliable = 0;
    uint32_t m_NextSplit = 0;
    uint32_t m_NextDatagram = 0;
    std::array<uint32_t, kChannelCount> m_NextOrder{};
    std::array<uint32_t, kChannelCount> m_NextSequence{};

    // Receiving.
    uint32_t m_DatagramHighest = 0;
    uint64_t m_DatagramSeen = 0;  // bit i: datagram m_DatagramHighest - i arrived
    bool m_AnyDatagram = false;
    uint32_t m_ReliableBase = 0;  // every number below arrived
    std::set<uint32_t> m_ReliableAbove;
    std::array<uint32_t, kChannelCount> m_ExpectedOrder{};
    std::array<std::map<uint32_t, DeliveredMessage>, kChannelCount> m_HeldOrdered;
    std::array<uint32_t, kChannelCount> m_HighestSequence{};
    std::array<bool, kChannelCount> m_AnySequence{};
    std::map<uint32_t, Reassembly> m_Reassembly;
    size_t m_HeldBytes = 0;  // in reassembly and waiting for their turn
    size_t m_HeldOrderedCount = 0;
    uint64_t m_Advances = 0;     // the reliable base moved or an ordered message was delivered
    uint64_t m_LastAdvanceMs = 0;  // or the last time nothing waited
};

}  // namespace NetKit
