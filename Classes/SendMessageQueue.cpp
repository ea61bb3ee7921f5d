/*
 * Carries messages from native code on any thread to script methods on named scene objects.
 * Senders append records under one mutex; a delivery takes the whole batch, finds each target by
 * path, turns the value into a managed object and calls the receiver. Messages that scripts queue
 * meanwhile land in the next batch, so one delivery runs in rounds. Nothing is looked up or
 * converted at queue time, which keeps scene and script access on the delivering thread.
 */
#include "Classes/SendMessageQueue.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingSendMessage.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// A class the runtime did not provide gives a null reference, so the receiver gets null and the
// message is still sent.
ScriptRef<ScriptObject> Box(int slot, const void* value) {
    ScriptClass* klass = GetCommonScriptingClasses().Class(slot);
    return klass != nullptr ? Orvex::Script::BoxValue(klass, value) : ScriptRef<ScriptObject>();
}

void DeliverOne(const QueuedMessage& message) {
    // The lookup runs at delivery, so an object that an earlier message of the same batch created
    // or activated can be found.
    Transform* found = Transform::FindActiveTransformByPath(message.objectName.c_str());
    GameObject* target = found != nullptr ? found->GetGameObjectPtr() : nullptr;
    if (target == nullptr) {
        PrintConsole("SendMessage: object %s not found!\n", message.objectName.c_str());
        return;
    }
    // Converted only once a target is known, so a message without one allocates nothing managed.
    // The local holds the reference until the call returns.
    ScriptRef<ScriptObject> value = ConvertMessageValue(message.value);
    if (!SendMessageToBehaviours(*target, message.methodName.c_str(), value.Get()))
        PrintConsole("SendMessage: object %s does not have receiver for function %s!\n", message.objectName.c_str(),
                     message.methodName.c_str());
}

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptObject> ConvertMessageValue(const MessageValue& value, int depth) {
    using namespace ORVEX_FILE_ID;
    // Also bounds the recursion. The outermost value has depth 0 and its elements depth 1, so
    // depth 9 is the last one converted and depth 10 yields null.
    if (depth >= kMaxMessageNesting) return {};
    switch (value.type) {
        case kMessageInteger: return Box(kCommonInt32, &value.integer);
        case kMessageFloat: return Box(kCommonSingle, &value.number);
        case kMessageString: return CreateScriptingStringFromStdString(value.text);
        case kMessageArray: {
            ScriptClass* objectClass = GetCommonScriptingClasses().Class(kCommonSystemObject);
            if (objectClass == nullptr) return {};
            const int32_t count = static_cast<int32_t>(value.array.size());
            ScriptRef<ScriptArray> array = CreateScriptingArray(objectClass, count);
            if (!array) return {};
            // An element that converts to nothing is stored as null in its own slot, so the others
            // keep their indices and the length stays that of the native array.
            for (int32_t i = 0; i < count; ++i)
                SetScriptingArrayElement(array.Get(), i, ConvertMessageValue(value.array[size_t(i)], depth + 1).Get());
            return array;
        }
        default: return {};
    }
}

// The record is built by the caller before the lock is taken and only moved in while it is held,
// which keeps the locked section short.
void SendMessageQueue::Queue(QueuedMessage message) {
    Mutex::AutoLock lock(m_Mutex);
    m_Messages.push_back(std::move(message));
}

void SendMessageQueue::Queue(const std::string& objectName, const std::string& methodName, const std::string& argument) {
    QueuedMessage message{objectName, methodName, {}};
    message.value.type = kMessageString;
    // A string value is converted from its text alone; the two numbers are not read for this type.
    message.value.integer = -1;
    message.value.number = -1.0f;
    message.value.text = argument;
    Queue(std::move(message));
}

// The records are taken out under the lock and delivered outside it, so a sender on another
// thread never waits for scripts, and a script that waits for such a sender cannot deadlock.
// A receiver that always answers with another message, or a thread that never stops sending,
// would keep one delivery going for ever: after so many rounds the rest waits for the next frame.
void SendMessageQueue::Deliver() {
    for (int round = 0; round < kMaxDeliveryRounds; ++round) {
        std::vector<QueuedMessage> messages;
        {
            Mutex::AutoLock lock(m_Mutex);
            // Swapping with an empty vector empties the queue in one step. A receiver that queues
            // a message then appends to the member, not to the vector being walked, so the loop
            // below stays valid.
            messages.swap(m_Messages);
        }
        if (messages.empty()) return;
        for (const QueuedMessage& message : messages) ORVEX_FILE_ID::DeliverOne(message);
    }
    // Reached only when all rounds ran without finding the queue empty. The last round may have
    // left nothing, in which case there is no warning.
    if (const size_t left = GetCount())
        WarningString(FormatString("SendMessage: messages kept coming while they were delivered; %zu wait for the next frame", left));
}

size_t SendMessageQueue::GetCount() {
    Mutex::AutoLock lock(m_Mutex);
    return m_Messages.size();
}

SendMessageQueue& GetSendMessageQueue() {
    static SendMessageQueue queue;
    return queue;
}

extern "C" void OrvexSendMessage(const char* objectName, const char* methodName, const char* argument) {
    // A std::string must not be built from a null pointer, so null becomes empty text. The text is
    // copied, so the caller may free its buffers on return.
    GetSendMessageQueue().Queue(objectName != nullptr ? objectName : "", methodName != nullptr ? methodName : "",
                                argument != nullptr ? argument : "");
}
