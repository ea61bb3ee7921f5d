/*
 * Builds datagrams, offline messages and remote calls with their writers, parses them back, and
 * then damages them one detail at a time. A parser has to refuse a damaged message as a whole.
 * Connected datagrams carry a checksum, so a test that changes bytes under it has to reseal them,
 * or the checksum would refuse them before the changed field is looked at. The remote call and
 * offline cases change bytes directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/NetKit/Datagram.h"
#include "Platform/NetKit/Handshake.h"
#include "Platform/NetKit/MessageIds.h"
#include "Platform/NetKit/RemoteCallFormat.h"

namespace {

using namespace NetKit;

// Writes one datagram with number 9 and the whole ack list; fill adds the messages between Begin
// and Finish.
std::vector<uint8_t> Build(const std::function<void(DatagramWriter&)>& fill, std::vector<uint32_t> acks = {}) {
    DatagramWriter writer;
    writer.Begin(9, acks, 0, acks.size());
    fill(writer);
    return writer.Finish();
}

// Takes index, count and total as given, without checking that they fit together, so that tests
// can write fragments that contradict themselves.
MessageHeader Fragment(uint32_t index, uint32_t count, uint32_t total) {
    MessageHeader header;
    header.reliability = Reliability::kReliable;
    header.split = true;
    header.fragmentIndex = index;
    header.fragmentCount = count;
    header.totalLength = total;
    return header;
}

// Rewrites the checksum after a test changed the bytes, so only the change itself is judged.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
    // The checksum covers everything from byte 5 on and is stored in bytes 1 to 4, highest byte
    // first. Byte 0, the kind, lies outside it, so changing the kind needs no resealing. The input
    // must have at least five bytes.
    const uint32_t crc = Checksum(bytes.data() + 5, bytes.size() - 5);
    for (int i = 0; i < 4; ++i) bytes[size_t(1 + i)] = uint8_t(crc >> (24 - 8 * i));
    return bytes;
}

TEST(Datagram, WrittenDatagramParsesBack) {
    const uint8_t payload[] = {200, 1, 2};
    MessageHeader ordered;
    ordered.reliability = Reliability::kReliableOrdered;
    ordered.channel = 31;
    ordered.orderIndex = 77;
    ordered.reliableNumber = 5;
    const std::vector<uint8_t> fragment(kFragmentBytes, 0xAB);
    const std::vector<uint8_t> bytes = Build(
        [&](DatagramWriter& writer) {
            writer.Add(ordered, payload, sizeof payload);
            // One byte more than a full fragment makes two fragments, and this is the full first
            // one. Its header states the length of the whole message, not of the piece.
            writer.Add(Fragment(0, 2, kFragmentBytes + 1), fragment.data(), fragment.size());
        },
        {4, 8});
    ConnectedDatagram parsed;
    ASSERT_TRUE(ParseConnectedDatagram(bytes.data(), bytes.size(), parsed));
    EXPECT_EQ(parsed.number, 9u);
    EXPECT_EQ(parsed.acks, (std::vector<uint32_t>{4, 8}));
    ASSERT_EQ(parsed.messages.size(), 2u);
    EXPECT_EQ(parsed.messages[0].header.channel, 31);
    EXPECT_EQ(parsed.messages[0].header.orderIndex, 77u);
    EXPECT_EQ(parsed.messages[0].header.reliableNumber, 5u);
    EXPECT_EQ(parsed.messages[0].length, 3u);
    EXPECT_TRUE(parsed.messages[1].header.split);
    EXPECT_EQ(parsed.messages[1].header.totalLength, kFragmentBytes + 1);
}

TEST(Datagram, InconsistentDatagramsAreRefusedWhole) {
    const uint8_t one[] = {1};
    const std::vector<uint8_t> chunk(kFragmentBytes, 1);
    MessageHeader plain;
    MessageHeader ordered;
    ordered.reliability = Reliability::kReliableOrdered;
    // The smallest useful datagram: no acks and one message of one byte. Several cases below
    // change it at fixed places, so they depend on this exact layout.
    const std::vector<uint8_t> good = Build([&](DatagramWriter& w) { w.Add(plain, one, 1); });
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // In the good datagram byte 10 belongs to the ack count, byte 11 holds the message's flags,
    // and the last byte but one is the low byte of the payload length. Setting that to 9 claims
    // nine bytes where one follows.
    std::vector<Case> cases = {
        {"cut before the ack count", {good.begin(), good.begin() + 8}},
        {"checksum off", [&] { auto b = good; b[1] ^= 1; return b; }()},
        {"payload past the end", Resealed([&] { auto b = good; b[b.size() - 2] = 9; return b; }())},
        {"unknown flag bits", Resealed([&] { auto b = good; b[11] = 0x30; return b; }())},
        {"too many acks", Resealed([&] { auto b = good; b[10] = 200; return b; }())},
        {"channel beyond the last", Resealed([&] {
             // Built anew because the channel is read from an ordered message, and the good one is
             // plain. Channels count from 0, so kChannelCount is the first number out of range.
             auto b = Build([&](DatagramWriter& w) { w.Add(ordered, one, 1); });
             b[12] = kChannelCount;
             return b;
         }())},
        {"empty message", Build([&](DatagramWriter& w) { w.Add(plain, one, 0); })},
        {"fragment total above the maximum", Build([&](DatagramWriter& w) {
             // The total is one fragment's bytes above the largest message allowed.
             w.Add(Fragment(0, (kMaxMessageBytes + kFragmentBytes) / kFragmentBytes + 1, kMaxMessageBytes + kFragmentBytes), chunk.data(),
                   chunk.size());
         })},
        {"fragment count not matching the total", Build([&](DatagramWriter& w) { w.Add(Fragment(0, 900, 2400), chunk.data(), chunk.size()); })},
        {"fragment index past the count", Build([&](DatagramWriter& w) { w.Add(Fragment(2, 2, 2400), chunk.data(), chunk.size()); })},
        {"fragment shorter than its place", Build([&](DatagramWriter& w) { w.Add(Fragment(0, 2, 2400), chunk.data(), 100); })},
        {"split kit message", Build([&](DatagramWriter& w) {
             // Marks one header as both split and internal, a pair the parser does not accept.
             MessageHeader header = Fragment(0, 1, 1);
             header.internal = true;
             w.Add(header, one, 1);
         })},
        {"another kind", [&] { auto b = good; b[0] = 0x41; return b; }()},
    };
    ConnectedDatagram parsed;
    // The undamaged datagram must parse first; otherwise the refusals below would prove nothing
    // about their own change.
    ASSERT_TRUE(ParseConnectedDatagram(good.data(), good.size(), parsed));
    for (const Case& c : cases) EXPECT_FALSE(ParseConnectedDatagram(c.bytes.data(), c.bytes.size(), parsed)) << c.name;
}

TEST(Datagram, OfflineMessagesNeedTheirMarkerAndExactLength) {
    OfflineMessage request;
    request.kind = kDatagramProof;
    request.id = 0x1122334455667788ull;
    request.clientNonce = 3;
    request.serverNonce = 4;
    // Sets a byte far into the proof, so that a copy which stopped early would not compare equal.
    request.proof[31] = 9;
    // Eight different bytes, so a swapped or lost byte changes the value.
    request.time = 0x0102030405060708ull;
    std::vector<uint8_t> bytes = WriteOffline(request);
    OfflineMessage parsed;
    ASSERT_TRUE(ParseOffline(bytes.data(), bytes.size(), parsed));
    EXPECT_EQ(parsed.id, request.id);
    EXPECT_EQ(parsed.proof, request.proof);
    EXPECT_EQ(parsed.time, request.time);
    // The accept carries its sender's clock too.
    OfflineMessage reply;
    reply.kind = kDatagramConnectReply;
    reply.code = kMessageConnectionAccepted;
    reply.clientNonce = 3;
    reply.time = 77;
    const std::vector<uint8_t> replyBytes = WriteOffline(reply);
    OfflineMessage parsedReply;
    ASSERT_TRUE(ParseOffline(replyBytes.data(), replyBytes.size(), parsedReply));
    EXPECT_EQ(parsedReply.code, reply.code);
    EXPECT_EQ(parsedReply.clientNonce, reply.clientNonce);
    EXPECT_EQ(parsedReply.time, reply.time);
    // The size must match exactly: one byte less is refused, and so is one byte more.
    EXPECT_FALSE(ParseOffline(bytes.data(), bytes.size() - 1, parsed));
    bytes.push_back(0);
    EXPECT_FALSE(ParseOffline(bytes.data(), bytes.size(), parsed));
    // Back to the right length, so that the next refusal is due to the marker alone.
    bytes.pop_back();
    // Flipping with 0xFF changes the byte whatever it was.
    bytes[2] ^= 0xFF;
    EXPECT_FALSE(ParseOffline(bytes.data(), bytes.size(), parsed));
}

TEST(Datagram, PasswordProofsDependOnEveryInput) {
    // Each comparison below changes a single input against this proof, the password by just the
    // case of one letter.
    const Proof proof = PasswordProof("secret", 1, 2, 3);
    EXPECT_TRUE(ProofsMatch(proof, PasswordProof("secret", 1, 2, 3)));
    EXPECT_FALSE(ProofsMatch(proof, PasswordProof("secreT", 1, 2, 3)));
    EXPECT_FALSE(ProofsMatch(proof, PasswordProof("secret", 9, 2, 3)));
    EXPECT_FALSE(ProofsMatch(proof, PasswordProof("secret", 1, 9, 3)));
    EXPECT_FALSE(ProofsMatch(proof, PasswordProof("secret", 1, 2, 9)));
    // An empty password still yields a proof, but not this one.
    EXPECT_FALSE(ProofsMatch(PasswordProof("", 1, 2, 3), proof));
}

TEST(RemoteCallFormat, RoundTripsAndRefusesWhatDoesNotAddUp) {
    const uint8_t bits[] = {0xAB, 0xC0};
    const uint64_t time = 123456789;
    // Eleven bits take two bytes: all of 0xAB and the top three bits of 0xC0.
    const std::vector<uint8_t> call = WriteRemoteCall("Fire", bits, 11, &time);
    RemoteCallView view;
    ASSERT_TRUE(ParseRemoteCall(call.data(), call.size(), view));
    EXPECT_EQ(view.name, "Fire");
    EXPECT_EQ(view.bitCount, 11u);
    EXPECT_EQ(view.bits[0], 0xAB);
    EXPECT_TRUE(view.hasTimestamp);
    EXPECT_EQ(view.timestampMs, time);
    // The writer answers a missing name, or one a character too long, with an empty result and
    // does not shorten it.
    EXPECT_TRUE(WriteRemoteCall("", bits, 0, nullptr).empty());
    EXPECT_TRUE(WriteRemoteCall(std::string(kMaxRemoteCallName + 1, 'x'), bits, 0, nullptr).empty());

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // For "Fire" with a timestamp the flags are byte 1, the time bytes 2 to 9, the name's length
    // 10 and 11, the name 12 to 15, the bit count 16 to 19 and the bits 20 and 21. So 0x40 at byte
    // 19 claims 64 bits where 16 are there, and 0xFF at byte 10 claims a name of 65284 bytes.
    const Case cases[] = {
        {"cut", {call.begin(), call.end() - 1}},
        {"longer", [&] { auto b = call; b.push_back(0); return b; }()},
        {"bit count beyond the bytes", [&] { auto b = call; b[19] = 0x40; return b; }()},
        {"no name", [&] { auto b = call; b[11] = 0; return b; }()},
        {"unknown flag", [&] { auto b = call; b[1] = 2; return b; }()},
        {"name longer than the message", [&] { auto b = call; b[10] = 0xFF; return b; }()},
    };
    for (const Case& c : cases) EXPECT_FALSE(ParseRemoteCall(c.bytes.data(), c.bytes.size(), view)) << c.name;
}

}  // namespace
