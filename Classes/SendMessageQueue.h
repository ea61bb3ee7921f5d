// Messages that native code sends to named scene objects; the player loop delivers them once
// per frame, before rendering.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Platform/Mutex.h"

// Types 2 integer, 3 float, 4 string, 5 array; any other type is no value.
enum MessageValueType { kMessageNoValue = 0, kMessageInteger = 2, kMessageFloat = 3, kMessageString = 4, kMessageArray = 5 };

struct MessageValue {
    int32_t type = kMessageNoValue;
    int32_t integer = 0;
    float number = 0.0f;
    std::string text;
    std::vector<MessageValue> array;
};

struct QueuedMessage {
    std::string objectName, methodName;
    MessageValue value;
};

// Values nested deeper than this many levels arrive as null.
constexpr int kMaxMessageNesting = 10;
// Messages queued during a delivery arrive in it for this many rounds, the first being what was
// queued before it began; what is queued after waits for the next delivery.
constexpr int kMaxDeliveryRounds = 100;

// The managed object of a value: a boxed Int32 or Single, a string, an object array, or null.
// `depth` counts the levels above this value.
ScriptRef<ScriptObject> ConvertMessageValue(const MessageValue& value, int depth = 0);

class SendMessageQueue {
public:
    // Any thread.
    void Queue(QueuedMessage message);
    void Queue(const std::string& objectName, const std::string& methodName, const std::string& argument);
    // Main thread. Sends each queued message to the active game object its name or path finds, in
    // arrival order, until the queue is empty: messages queued meanwhile, by scripts or by other
    // threads, arrive in the same delivery (up to kMaxDeliveryRounds). Scripts run without the
    // queue's lock held.
    void Deliver();
    size_t GetCount();

private:
    Mutex m_Mutex;
    std::vector<QueuedMessage> m_Messages;
};

SendMessageQueue& GetSendMessageQueue();

// The native send-message entry: a string value.
extern "C" void OrvexSendMessage(const char* objectName, const char* methodName, const char* argument);
