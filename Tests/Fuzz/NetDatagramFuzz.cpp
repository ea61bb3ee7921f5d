// Datagrams as a peer meets them: a run of length-prefixed datagrams (u16 length, then the
// bytes), each parsed as offline and as connected, the connected ones fed through one
// connection's reliability layer, and every message that comes out read as a remote call.
#include <cstdlib>

#include "Platform/NetKit/Connection.h"
#include "Platform/NetKit/Datagram.h"
#include "Platform/NetKit/Handshake.h"
#include "Platform/NetKit/RemoteCallFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace NetKit;
    Connection connection;
    PeerStatistics statistics;
    uint64_t now = 0;
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t length = size_t(data[at]) << 8 | data[at + 1];
        at += 2;
        if (length > size - at) break;
        const uint8_t* datagram = data + at;
        at += length;
        OfflineMessage offline;
        ParseOffline(datagram, length, offline);
        ConnectedDatagram parsed;
        if (!ParseConnectedDatagram(datagram, length, parsed)) continue;
        std::vector<DeliveredMessage> delivered;
        connection.Receive(parsed, now += 10, delivered, statistics);
        for (const DeliveredMessage& message : delivered) {
            if (message.data.empty() || message.data.size() > kMaxMessageBytes) std::abort();
            RemoteCallView call;
            if (ParseRemoteCall(message.data.data(), message.data.size(), call) &&
                (call.bits + (call.bitCount + 7) / 8 > message.data.data() + message.data.size()))
                std::abort();
        }
        connection.Flush(now, [](const std::vector<uint8_t>& bytes) {
            if (bytes.size() > kMaxDatagramBytes) std::abort();
        }, statistics);
    }
    return 0;
}
