// Engine messages: named identifiers with a parameter kind and options, numbered at start-up by
// the sorted names of the full set, and the class x message handler table built from them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class Object;

struct MessageIdentifier {
    enum Options {
        kSendToScripts = 1,
        kDontSendToScripts = 0,
        kUseNotificationManager = 2,  // kept out of the table and never numbered
        kScriptsOnlyWhenEnabled = 4,
    };
    enum ParameterKind {
        kNoParameter = 0,
        kInt = 100000,
        kBool = 100001,
        kFloat = 100002,
        kControllerColliderHit = 100003,
        kCollision = 100004,
        kVelocityChange = 100005,
        kAnimatorMoveBuiltin = 100006,
        kCollision2D = 100007,
    };

    // Static identifiers enter themselves into the process-wide list.
    MessageIdentifier(const char* name, int options, int parameterKind, const char* parameterTypeName = nullptr);
    // A copy that stays off the list (message records).
    MessageIdentifier(const MessageIdentifier& other) = default;
    MessageIdentifier() = default;

    const char* messageName = nullptr;
    const char* parameterTypeName = nullptr;
    int messageID = -1;
    int parameterKind = 0;
    int options = 0;
};

// The argument block of every message. The data word is pointer-sized here: it holds the
// integer, bool, float bits or object pointer.
struct MessageData {
    int type = 0;
    intptr_t data = 0;
    void* scriptingObject = nullptr;

    MessageData() = default;
    static MessageData Int(int value) { return MessageData(MessageIdentifier::kInt, value); }
    static MessageData Bool(bool value) { return MessageData(MessageIdentifier::kBool, value ? 1 : 0); }
    static MessageData ObjectArgument(int kind, Object* object) {
        return MessageData(kind, reinterpret_cast<intptr_t>(object));
    }
    int GetInt() const { return static_cast<int>(data); }
    Object* GetObject() const { return reinterpret_cast<Object*>(data); }

private:
    MessageData(int kind, intptr_t value) : type(kind), data(value) {}
};

using MessagePtr = void (*)(void* receiver, int messageID, MessageData& data);
using CanHandleMessagePtr = bool (*)(void* receiver, int messageID);

void InitializeMessageIdentifiers();
void RegisterMessageHandler(int classID, const MessageIdentifier& message, MessagePtr handler, int parameterKind);
void RegisterAllMessagesHandler(int classID, MessagePtr handler, CanHandleMessagePtr canHandle);
void BuildMessageTable();
void ReleaseMessageIdentifiers();
// Releases the table and the registration list (the GameObject class's clean-up).
void ReleaseMessageHandlerTable();

// Calls the object's handler when its class handles the message.
void SendMessageToObject(Object& object, const MessageIdentifier& message, MessageData& data);

// One message's row of the message table: the classes with a handler for it, or with a
// catch-all handler that may accept it.
class MessageReceiverClasses {
public:
    MessageReceiverClasses() = default;
    MessageReceiverClasses(const uint32_t* bits, uint32_t classCount) : m_Bits(bits), m_ClassCount(classCount) {}
    bool MayHandle(int classID) const {
        const uint32_t id = uint32_t(classID);
        return id < m_ClassCount && ((m_Bits[id / 32] >> (id % 32)) & 1u) != 0;
    }

private:
    const uint32_t* m_Bits = nullptr;
    uint32_t m_ClassCount = 0;
};

// The process-wide message table (read-only after BuildMessageTable).
class MessageHandler {
public:
    // The table bit: the class receives the message.
    bool HasMessageCallback(int classID, int messageID) const;
    // Switches the class's own handler of the message off and on again (a class without one
    // stays off).
    void SetMessageEnabled(int classID, int messageID, bool enabled);
    // A specific handler, or a catch-all one whose query accepts the message for this object.
    bool HasMessageHandler(int classID, Object& object, int messageID) const;
    // The classes of which some object may handle the message: HasMessageHandler is false for
    // every object of any other class. Inline: a game object's supported-message mask asks this
    // of each component.
    MessageReceiverClasses ReceiversOf(int messageID) const {
        if (uint32_t(messageID) >= m_MessageCount) return MessageReceiverClasses();
        return MessageReceiverClasses(m_ReceiverBits + size_t(messageID) * m_ReceiverWordsPerMessage, m_ClassCount);
    }
    // Calls the class's specific handler, else its catch-all handler.
    void HandleMessage(Object& receiver, int classID, int messageID, MessageData& data) const;

    const char* MessageIDToName(int messageID) const;
    int MessageIDToParameter(int messageID) const;
    MessageIdentifier MessageIDToMessageIdentifier(int messageID) const;
    int MessageNameToID(const std::string& name) const;
    int GetMessageCount() const;
    int GetClassCount() const;

    // Points ReceiversOf at the table's rows, one per message of `wordsPerMessage` words (none:
    // no table).
    void SetReceiverRows(const uint32_t* bits, size_t wordsPerMessage, uint32_t classCount, uint32_t messageCount);

private:
    const uint32_t* m_ReceiverBits = nullptr;
    size_t m_ReceiverWordsPerMessage = 0;
    uint32_t m_ClassCount = 0;
    uint32_t m_MessageCount = 0;
};

MessageHandler& GetMessageHandlerTable();
