// Remote calls by name: registration, sending, and running an arrived call's registered function.
#include "Platform/NetKit/Peer.h"
#include "Platform/NetKit/RemoteCallFormat.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace NetKit {

// A missing name or an empty handler is ignored, and a name registered again gets the new handler.
void Peer::RegisterRemoteCall(const char* name, RemoteCallHandler handler) {
    if (!name || !*name || !handler) return;
    m_RemoteCalls[name] = std::move(handler);
}

void Peer::UnregisterRemoteCall(const char* name) {
    if (!name) return;
    auto found = m_RemoteCalls.find(std::string_view(name));
    if (found != m_RemoteCalls.end()) m_RemoteCalls.erase(found);
}

// `bits` may be null only when bitCount is 0. False also covers a name that WriteRemoteCall turns
// down, and a refusal by Send.
bool Peer::Call(const char* name, const uint8_t* bits, uint32_t bitCount, Priority priority, Reliability reliability, int channel,
                const Address& address, bool broadcast, const uint64_t* timestampMs) {
    if (!name || (bitCount > 0 && !bits)) return false;
    const std::vector<uint8_t> message = WriteRemoteCall(name, bits, bitCount, timestampMs);
    return !message.empty() && Send(message.data(), message.size(), priority, reliability, channel, address, broadcast);
}

// Returns an empty string once the handler has run, otherwise the text of what went wrong.
std::string Peer::HandleRemoteCall(const uint8_t* data, size_t length, const Address& sender) {
    RemoteCallView call;
    if (!data || !ParseRemoteCall(data, length, call))
        return FormatString("Refused a malformed remote procedure call from %s", sender.ToString().c_str());
    const auto found = m_RemoteCalls.find(call.name);
    // The view's name points into the message and has no terminator. This copy supplies one, and
    // lives until the handler returns.
    const std::string name(call.name);
    if (found == m_RemoteCalls.end())
        return FormatString("Remote procedure call '%s' from %s is not registered", name.c_str(), sender.ToString().c_str());
    RemoteCallInfo info;
    info.name = name.c_str();
    // Points into `data`, so a handler that needs the parameters later must copy them.
    info.bits = call.bits;
    info.bitCount = call.bitCount;
    info.sender = sender;
    info.hasTimestamp = call.hasTimestamp;
    info.timestampMs = call.timestampMs;
    // A copy: the function may unregister itself.
    const RemoteCallHandler handler = found->second;
    handler(info);
    return {};
}

}  // namespace NetKit
