#include "Platform/NetKit/Connection.h"

#include <algorithm>

namespace NetKit {
namespace { namespace ORVEX_FILE_ID {

// How far ahead of the oldest missing message a peer may run; beyond it a number is refused.
constexpr uint32_t kReliableWindow = 1u << 20;
constexpr uint32_t kOrderWindow = 1u << 16;
// Reliable numbers held above the oldest missing one before the set counts as full; a full set
// still takes the oldest missing number and those that fill a gap below its highest.
constexpr size_t kMaxOutOfTurn = 1u << 16;
// Bytes one connection may hold for messages not yet whole or not yet in turn.
constexpr size_t kMaxHeldBytes = 8 * size_t(kMaxMessageBytes);
constexpr uint64_t kMinResendMs = 100;
// Reliable messages sent and not yet acknowledged, per connection.
constexpr size_t kMaxInFlight = 256;
constexpr uint64_t kMaxResendMs = 2000;

}}  // namespace ::ORVEX_FILE_ID

bool Connection::Queue(const uint8_t* data, size_t length, Priority priority, Reliability reliability, int channel, bool internal) {
    if (length == 0 || length > kMaxMessageBytes || channel < 0 || channel >= kChannelCount) return false;
    MessageHeader header;
    header.reliability = reliability;
    header.internal = internal;
    header.channel = uint8_t(channel);
    if (reliability == Reliability::kReliableOrdered) header.orderIndex = m_NextOrder[size_t(channel)]++;
    if (reliability == Reliability::kUnreliableSequenced) header.orderIndex = m_NextSequence[size_t(channel)]++;
    std::deque<Outgoing>& queue = m_Queues[size_t(priority)];
    if (length <= kFragmentBytes) {
        queue.push_back({header, std::vector<uint8_t>(data, data + length), 0});
        return true;
    }
    // Fragments always travel reliably; the whole message keeps its own kind on arrival.
    header.split = true;
    header.splitId = m_NextSplit++;
    header.totalLength = uint32_t(length);
    header.fragmentCount = uint32_t((length + kFragmentBytes - 1) / kFragmentBytes);
    for (uint32_t index = 0; index < header.fragmentCount; ++index) {
        header.fragmentIndex = index;
        const size_t start = size_t(index) * kFragmentBytes;
        const size_t end = std::min(length, start + kFragmentBytes);
        queue.push_back({header, std::vector<uint8_t>(data + start, data + end), 0});
    }
    return true;
}

bool Connection::HasUnacknowledged() const {
    if (!m_Resend.empty()) return true;
    for (const std::deque<Outgoing>& queue : m_Queues)
        if (!queue.empty()) return true;
    return false;
}

uint64_t Connection::ResendIntervalMs() const {
    const uint64_t fromPing = lastPingMs >= 0 ? uint64_t(lastPingMs) * 2 + 50 : ORVEX_FILE_ID::kMinResendMs;
    return std::clamp(fromPing, ORVEX_FILE_ID::kMinResendMs, ORVEX_FILE_ID::kMaxResendMs);
}

void Connection::Flush(uint64_t nowMs, const SendFunction& send, PeerStatistics& statistics) {
    std::vector<Outgoing*> resends;
    for (auto& [number, message] : m_Resend)
        if (message.nextResendMs <= nowMs) resends.push_back(&message);
    // Reliable messages wait in their queue while the window is full, so a large message does not
    // overrun the receiver's socket buffer; what is queued behind them keeps its place.
    std::vector<Outgoing> fresh;
    size_t inFlight = m_Resend.size();
    for (std::deque<Outgoing>& queue : m_Queues) {
        while (!queue.empty()) {
            const bool acknowledged = queue.front().header.Acknowledged();
            if (acknowledged && inFlight >= ORVEX_FILE_ID::kMaxInFlight) break;
            inFlight += acknowledged;
            // Numbered as they leave, so the receiver sees a gap only where a datagram went
            // astray, never where a message still waits in a queue of lower priority.
            if (acknowledged) queue.front().header.reliableNumber = m_NextReliable++;
            fresh.push_back(std::move(queue.front()));
            queue.pop_front();
        }
    }
    if (resends.empty() && fresh.empty() && m_AcksToSend.empty()) return;

    DatagramWriter writer;
    size_t acksTaken = 0;
    auto begin = [&] {
        const size_t count = std::min(kMaxAcksPerDatagram, m_AcksToSend.size() - acksTaken);
        writer.Begin(m_NextDatagram++, m_AcksToSend, acksTaken, count);
        acksTaken += count;
    };
    auto put = [&](const Outgoing& message) {
        if (writer.Size() + MessageRecordSize(message.header, message.payload.size()) > kMaxDatagramBytes) {
            send(writer.Finish());
            ++statistics.datagramsSent;
            begin();
        }
        writer.Add(message.header, message.payload.data(), message.payload.size());
    };
    begin();
    const uint64_t resendAt = nowMs + ResendIntervalMs();
    for (Outgoing* message : resends) {
        put(*message);
        message->nextResendMs = resendAt;
        ++statistics.messagesResent;
    }
    for (Outgoing& message : fresh) {
        put(message);
        if (message.header.Acknowledged()) {
            message.nextResendMs = resendAt;
            message.firstSentMs = nowMs;
            const uint32_t number = message.header.reliableNumber;
            m_Resend.emplace(number, std::move(message));
        }
    }
    for (;;) {
        send(writer.Finish());
        ++statistics.datagramsSent;
        if (acksTaken >= m_AcksToSend.size()) break;
        begin();
    }
    m_AcksToSend.clear();
}

bool Connection::FreshDatagram(uint32_t number) {
    if (!m_AnyDatagram) {
        m_AnyDatagram = true;
        m_DatagramHighest = number;
        m_DatagramSeen = 1;
        return true;
    }
    if (int32_t(number - m_DatagramHighest) > 0) {
        const uint32_t shift = number - m_DatagramHighest;
        m_DatagramSeen = shift >= 64 ? 0 : m_DatagramSeen << shift;
        m_DatagramSeen |= 1;
        m_DatagramHighest = number;
        return true;
    }
    const uint32_t back = m_DatagramHighest - number;
    // Too old to tell: its reliable messages are still checked one by one.
    if (back >= 64) return true;
    const uint64_t bit = uint64_t(1) << back;
    if (m_DatagramSeen & bit) return false;
    m_DatagramSeen |= bit;
    return true;
}

Connection::Sight Connection::Look(uint32_t number) const {
    const uint32_t ahead = number - m_ReliableBase;
    if (ahead >= ORVEX_FILE_ID::kReliableWindow) {
        // Below the base it arrived before; far above it no honest peer can be.
        return int32_t(ahead) < 0 ? Sight::kSeen : Sight::kRefused;
    }
    if (m_ReliableAbove.count(number)) return Sight::kSeen;
    // The base always gets in: it is what closes the gap. A full set still takes what fills a gap
    // below the highest number it holds and refuses only what lies beyond; the sender tries again.
    if (ahead != 0 && m_ReliableAbove.size() >= ORVEX_FILE_ID::kMaxOutOfTurn && ahead > *m_ReliableAbove.rbegin() - m_ReliableBase)
        return Sight::kRefused;
    return Sight::kNew;
}

void Connection::Take(uint32_t number) {
    m_AcksToSend.push_back(number);
    m_ReliableAbove.insert(number);
    if (number != m_ReliableBase) return;
    ++m_Advances;
    while (!m_ReliableAbove.empty() && *m_ReliableAbove.begin() == m_ReliableBase) {
        m_ReliableAbove.erase(m_ReliableAbove.begin());
        ++m_ReliableBase;
    }
}

bool Connection::Waiting() const { return !m_ReliableAbove.empty() || m_HeldOrderedCount > 0; }

bool Connection::Stalled(uint64_t nowMs) const {
    if (Waiting() && nowMs > m_LastAdvanceMs + timeoutMs) return true;
    for (const auto& [number, message] : m_Resend)
        if (nowMs > message.firstSentMs + timeoutMs) return true;
    return false;
}

void Connection::Receive(const ConnectedDatagram& datagram, uint64_t nowMs, std::vector<DeliveredMessage>& out,
                         PeerStatistics& statistics) {
    lastReceiveMs = nowMs;
    for (uint32_t number : datagram.acks) m_Resend.erase(number);
    if (!FreshDatagram(datagram.number)) {
        ++statistics.duplicatesDropped;
        return;
    }
    const bool waitingBefore = Waiting();
    const uint64_t advancesBefore = m_Advances;
    for (const MessageView& message : datagram.messages) {
        const MessageHeader& header = message.header;
        if (header.Acknowledged()) {
            const Sight sight = Look(header.reliableNumber);
            if (sight == Sight::kSeen) {
                // Its acknowledgement may have been lost: it goes out again.
                m_AcksToSend.push_back(header.reliableNumber);
                ++statistics.duplicatesDropped;
                continue;
            }
            if (sight == Sight::kRefused) {
                ++statistics.datagramsRefused;
                continue;
            }
        }
        const bool taken = header.split ? TakeFragment(message, out, statistics) : Accept(header, message.payload, message.length, out, statistics);
        // Only what was taken is acknowledged: a refused message must come again.
        if (taken && header.Acknowledged()) Take(header.reliableNumber);
    }
    if (!waitingBefore || !Waiting() || m_Advances != advancesBefore) m_LastAdvanceMs = nowMs;
}

bool Connection::TakeFragment(const MessageView& message, std::vector<DeliveredMessage>& out, PeerStatistics& statistics) {
    const MessageHeader& header = message.header;
    if (!InOrderWindow(header)) {
        ++statistics.datagramsRefused;
        return false;
    }
    auto found = m_Reassembly.find(header.splitId);
    if (found == m_Reassembly.end()) {
        if (m_HeldBytes + header.totalLength > ORVEX_FILE_ID::kMaxHeldBytes) {
            ++statistics.fragmentsDropped;
            return false;
        }
        Reassembly entry;
        entry.header = header;
        entry.data.resize(header.totalLength);
        entry.have.assign(header.fragmentCount, false);
        m_HeldBytes += header.totalLength;
        found = m_Reassembly.emplace(header.splitId, std::move(entry)).first;
    }
    Reassembly& entry = found->second;
    const MessageHeader& first = entry.header;
    if (first.totalLength != header.totalLength || first.reliability != header.reliability || first.channel != header.channel ||
        first.orderIndex != header.orderIndex || entry.have[header.fragmentIndex]) {
        ++statistics.fragmentsDropped;
        return false;
    }
    std::copy(message.payload, message.payload + message.length, entry.data.begin() + ptrdiff_t(size_t(header.fragmentIndex) * kFragmentBytes));
    entry.have[header.fragmentIndex] = true;
    if (++entry.received < entry.header.fragmentCount) return true;
    std::vector<uint8_t> whole = std::move(entry.data);
    MessageHeader wholeHeader = entry.header;
    wholeHeader.split = false;
    m_HeldBytes -= whole.size();
    m_Reassembly.erase(found);
    // Its place was checked above and its bytes were already counted: the whole message is taken.
    Accept(wholeHeader, whole.data(), uint32_t(whole.size()), out, statistics);
    return true;
}

bool Connection::InOrderWindow(const MessageHeader& header) const {
    if (header.reliability != Reliability::kReliableOrdered) return true;
    const size_t channel = header.channel;
    if (header.orderIndex - m_ExpectedOrder[channel] >= ORVEX_FILE_ID::kOrderWindow) return false;
    return m_HeldOrdered[channel].count(header.orderIndex) == 0;
}

bool Connection::Accept(const MessageHeader& header, const uint8_t* payload, uint32_t length, std::vector<DeliveredMessage>& out,
                        PeerStatistics& statistics) {
    const size_t channel = header.channel;
    switch (header.reliability) {
        case Reliability::kUnreliable:
        case Reliability::kReliable: break;
        case Reliability::kUnreliableSequenced:
            // Dropping a stale one is what this kind promises: it is taken all the same.
            if (m_AnySequence[channel] && int32_t(header.orderIndex - m_HighestSequence[channel]) <= 0) {
                ++statistics.staleSequencedDropped;
                return true;
            }
            m_AnySequence[channel] = true;
            m_HighestSequence[channel] = header.orderIndex;
            break;
        case Reliability::kReliableOrdered: {
            // Behind its channel, a place already taken, or far ahead: no honest sender's message.
            if (!InOrderWindow(header)) {
                ++statistics.datagramsRefused;
                return false;
            }
            if (header.orderIndex != m_ExpectedOrder[channel]) {
                if (m_HeldBytes + length > ORVEX_FILE_ID::kMaxHeldBytes) {
                    ++statistics.fragmentsDropped;
                    return false;
                }
                m_HeldBytes += length;
                ++m_HeldOrderedCount;
                m_HeldOrdered[channel].emplace(header.orderIndex, DeliveredMessage{header.internal, std::vector<uint8_t>(payload, payload + length)});
                return true;
            }
            out.push_back({header.internal, std::vector<uint8_t>(payload, payload + length)});
            ++m_ExpectedOrder[channel];
            ++m_Advances;
            auto& held = m_HeldOrdered[channel];
            while (!held.empty() && held.begin()->first == m_ExpectedOrder[channel]) {
                m_HeldBytes -= held.begin()->second.data.size();
                --m_HeldOrderedCount;
                out.push_back(std::move(held.begin()->second));
                held.erase(held.begin());
                ++m_ExpectedOrder[channel];
            }
            return true;
        }
    }
    out.push_back({header.internal, std::vector<uint8_t>(payload, payload + length)});
    return true;
}

void Connection::GuessClockOffset(uint64_t remoteMs, uint64_t localMs) {
    if (bestRoundTripMs == ~uint64_t(0)) clockOffsetMs = int64_t(remoteMs) - int64_t(localMs);
}

void Connection::RecordRoundTrip(uint64_t sentMs, uint64_t remoteMs, uint64_t nowMs) {
    if (nowMs < sentMs) return;
    const uint64_t roundTrip = nowMs - sentMs;
    lastPingMs = int(std::min<uint64_t>(roundTrip, 1u << 30));
    averagePingMs = averagePingMs < 0 ? lastPingMs : (averagePingMs * 3 + lastPingMs) / 4;
    // The fastest exchange tells the clocks apart best.
    if (roundTrip <= bestRoundTripMs) {
        bestRoundTripMs = roundTrip;
        clockOffsetMs = int64_t(remoteMs) - int64_t(sentMs + roundTrip / 2);
    }
}

}  // namespace NetKit
