/*
 * Resolves a message's view from the stored ID and registers the struct for scripts. The view is
 * looked up on each access, since the struct carries only the ID.
 */
#include "Managed/OrvexEngine/NetworkMessageInfo.h"

#include "Managed/OrvexEngine/NetworkView.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ScriptRef<OrvexEngine::NetworkView> OrvexEngine::NetworkMessageInfo::get_networkView() const {
    // The unassigned ID is tested first, so a call sent without a view gives null without a
    // lookup.
    return m_ViewID == NetworkViewID::get_unassigned() ? nullptr : NetworkView::Find(m_ViewID);
}

ORVEX_REGISTER(OrvexEngine::NetworkMessageInfo, kEngineImage, "OrvexEngine", "NetworkMessageInfo") {
    c.field(ORVEX_FIELD(Private, m_TimeStamp)).field(ORVEX_FIELD(Private, m_Sender)).field(ORVEX_FIELD(Private, m_ViewID))
     .property("timestamp", ORVEX_METHOD(Public, get_timestamp), kNoAccessor)
     .property("sender", ORVEX_METHOD(Public, get_sender), kNoAccessor)
     .property("networkView", ORVEX_METHOD(Public, get_networkView), kNoAccessor);
}
