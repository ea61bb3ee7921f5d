// The ad network stand-in answers the game through the send-message queue, installed when the
// library loads so that its first message already reaches the queue.
#include "Classes/SendMessageQueue.h"
#include "Platform/Services/AdNetworkPlugin.h"

namespace { namespace ORVEX_FILE_ID {

const bool s_Installed = (SetAdMessageSender(&OrvexSendMessage), true);

}}  // namespace ::ORVEX_FILE_ID
