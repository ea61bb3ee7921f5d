// What a remote call's or a state message's receiver is told about it: when it was sent, by whom
// and for which view.
#pragma once
#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/NetworkViewID.h"

namespace OrvexEngine {

class NetworkView;

struct NetworkMessageInfo {
    double m_TimeStamp;
    NetworkPlayer m_Sender;
    NetworkViewID m_ViewID;

    double get_timestamp() const { return m_TimeStamp; }
    NetworkPlayer get_sender() const { return m_Sender; }
    // The view the message was for; null for a call without one.
    ScriptRef<NetworkView> get_networkView() const;
};
static_assert(sizeof(NetworkMessageInfo) == 24);

}  // namespace OrvexEngine
