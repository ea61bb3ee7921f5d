// Messages that native code sends to named scene objects; the player loop delivers them once
// per frame, before rendering.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Platform/Mutex.h"

class SendMessageQueue {
public:
    // Any thread.
    void Queue(const std::string& objectName, const std::string& methodName, const std::string& argument);
    // Sends each queued message to the first active game object of its name, then empties the queue.
    void Deliver();
    size_t GetCount();

private:
    struct Request {
        std::string objectName, methodName, argument;
    };
    Mutex m_Mutex;
    std::vector<Request> m_Requests;
};

SendMessageQueue& GetSendMessageQueue();

// The native send-message entry.
extern "C" void OrvexSendMessage(const char* objectName, const char* methodName, const char* argument);
