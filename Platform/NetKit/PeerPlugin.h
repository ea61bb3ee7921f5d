// A plug-in on a peer: told when it is attached and detached, and shown each incoming packet on
// the caller's thread before the caller gets it.
#pragma once

namespace NetKit {

class Peer;
struct Packet;

class PeerPlugin {
public:
    virtual ~PeerPlugin() = default;
    virtual void OnAttach(Peer&) {}
    virtual void OnDetach(Peer&) {}
    // True takes the packet: the caller never sees it.
    virtual bool OnIncoming(Peer&, const Packet&) { return false; }
    // Each time the caller has taken every packet that came: time-outs and resends.
    virtual void OnUpdate(Peer&) {}
};

}  // namespace NetKit
