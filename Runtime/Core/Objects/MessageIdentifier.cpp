/*
 * Numbers the engine's messages and decides which handler a class runs for each. Identifiers link
 * themselves into a process-wide list when constructed; InitializeMessageIdentifiers sorts their
 * names into IDs, the register functions collect handlers per class under those IDs, and
 * BuildMessageTable resolves inheritance and fills two bit tables. The calls need that order,
 * since a handler registered for an unnumbered message is dropped. Sending then tests one bit and
 * calls through a function pointer. The shared state is the list, the current table, and the
 * handler object, which keeps raw pointers into that table.
 */
#include "Runtime/Core/Objects/MessageIdentifier.h"

#include <cstring>
#include <map>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/SupportedMessageInputs.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Points at the identifier itself, not a copy, because numbering writes the ID back through it.
// The identifier therefore has to outlive its node.
struct IdentifierNode {
    MessageIdentifier* identifier;
    IdentifierNode* next;
};

// Appended in construction order; static identifiers are constructed before main.
struct IdentifierList {
    IdentifierNode* head = nullptr;
    IdentifierNode* tail = nullptr;
};
// A function-local static is constructed on first use, so identifiers in other source files can
// link themselves in whatever order the static constructors run.
IdentifierList& Identifiers() {
    static IdentifierList list;
    return list;
}

// Both vectors are indexed by message ID. A null handler means the class has none for that
// message, and a parameter kind of 0 exempts the handler from the type check in BuildMessageTable.
struct ClassHandlers {
    std::vector<MessagePtr> handlers;
    std::vector<int> parameterKinds;
    MessagePtr catchAll = nullptr;
    CanHandleMessagePtr canHandle = nullptr;
};

struct MessageTable {
    // The dispatch bits, packed without row padding: bit classID + messageID * classCount. With 40
    // classes, class 5 and message 2 give bit 85, which is bit 21 of word 2.
    std::vector<uint32_t> bits;
    // A row of whole words per message, a bit per class: the class has a handler for the
    // message or a catch-all one that may accept it (MessageHandler::ReceiversOf).
    std::vector<uint32_t> receiverBits;
    std::vector<ClassHandlers> classes;
    int classCount = 0;
    int messageCount = 0;
    std::vector<MessageIdentifier> messages;
    std::map<std::string, int> nameToID;
    // Filled by the initialize callbacks, moved into `classes` by BuildMessageTable.
    std::vector<ClassHandlers> registrations;
    int highestComponentClassID = -1;
};

// Null before initialisation and after release; the queries answer "none" in that state instead of
// requiring a table.
MessageTable* s_Table = nullptr;
MessageHandler s_Handler;

bool Bit(const MessageTable& table, int classID, int messageID) {
    if (classID < 0 || classID >= table.classCount || messageID < 0 || messageID >= table.messageCount) return false;
    const size_t bit = static_cast<size_t>(classID) + static_cast<size_t>(messageID) * table.classCount;
    return (table.bits[bit / 32] >> (bit % 32)) & 1u;
}

// The caller must have checked that the table exists and classID is not negative. The first call
// looks up the component classes and sizes the vector to reach them, so later component
// registrations seldom move it. A call that does grow it invalidates references returned earlier.
ClassHandlers& RegistrationFor(int classID) {
    MessageTable& table = *s_Table;
    if (table.highestComponentClassID < 0) {
        dynamic_array<int> components;
        Object::FindAllDerivedClasses(kClassComponent, components, false);
        table.highestComponentClassID = components.empty() ? 0 : components.back();
    }
    const size_t needed = static_cast<size_t>(std::max(classID, table.highestComponentClassID)) + 1;
    if (table.registrations.size() < needed) table.registrations.resize(needed);
    return table.registrations[static_cast<size_t>(classID)];
}

}}  // namespace ::ORVEX_FILE_ID

// The ID stays -1 until InitializeMessageIdentifiers runs. Copies and default-constructed
// identifiers do not come through here and so are never numbered through the list.
MessageIdentifier::MessageIdentifier(const char* name, int inOptions, int kind, const char* typeName)
    : messageName(name), parameterTypeName(typeName), parameterKind(kind), options(inOptions) {
    using namespace ORVEX_FILE_ID;
    auto* node = static_cast<IdentifierNode*>(LabelledAlloc(sizeof(IdentifierNode), kMemPermanent, 16, __FILE__, __LINE__));
    *node = IdentifierNode{this, nullptr};
    IdentifierList& list = Identifiers();
    if (list.tail != nullptr)
        list.tail->next = node;
    else
        list.head = node;
    list.tail = node;
}

// Frees the nodes, not the identifiers they point at. The list is reset to empty, so a second call
// does nothing and a later identifier starts a new list.
void ReleaseMessageIdentifiers() {
    using namespace ORVEX_FILE_ID;
    IdentifierList& list = Identifiers();
    for (IdentifierNode* node = list.head; node != nullptr;) {
        IdentifierNode* next = node->next;
        LabelledFree(node, kMemPermanent);
        node = next;
    }
    list = IdentifierList();
}

void InitializeMessageIdentifiers() {
    using namespace ORVEX_FILE_ID;
    // The handler's row pointer leads into the old table's vector, so it is cleared before that
    // table is deleted.
    s_Handler.SetReceiverRows(nullptr, 0, 0, 0);
    delete s_Table;
    s_Table = new MessageTable();
    // Holds copies keyed by name, so the numbering follows the names and not the construction
    // order, which can differ between builds.
    std::map<std::string, MessageIdentifier> byName;  // std::string orders byte-wise
    for (IdentifierNode* node = Identifiers().head; node != nullptr; node = node->next) {
        const MessageIdentifier& identifier = *node->identifier;
        if (identifier.options & MessageIdentifier::kUseNotificationManager) continue;
        // The first definition of a name is the one kept; later ones are compared with it and a
        // conflict is logged, but they still share its ID.
        auto [found, added] = byName.emplace(identifier.messageName, identifier);
        if (added) continue;
        const MessageIdentifier& first = found->second;
        // A missing type name compares equal to an empty one; strcmp must not be given null.
        const char* firstType = first.parameterTypeName != nullptr ? first.parameterTypeName : "";
        const char* type = identifier.parameterTypeName != nullptr ? identifier.parameterTypeName : "";
        if (first.parameterKind != identifier.parameterKind || std::strcmp(firstType, type) != 0)
            ErrorString(std::string("There are conflicting definitions of the message: ") + identifier.messageName +
                        ". The parameter of one message has to be the same across all definitions of that message.");
        if (first.options != identifier.options)
            ErrorString(std::string("There are conflicting options of the message: ") + identifier.messageName);
    }
    for (auto& [name, identifier] : byName) {
        // Set before the push_back below, so the record copied into `messages` carries its own
        // index as its ID.
        identifier.messageID = static_cast<int>(s_Table->messages.size());
        s_Table->nameToID[name] = identifier.messageID;
        s_Table->messages.push_back(identifier);
    }
    s_Table->messageCount = static_cast<int>(s_Table->messages.size());
    // The loop above numbered copies, so the real identifiers get their IDs here, duplicates
    // included. Definitions named B, A, B end up as 1, 0, 1. Those of the notification manager are
    // skipped and get no number.
    for (IdentifierNode* node = Identifiers().head; node != nullptr; node = node->next) {
        MessageIdentifier& identifier = *node->identifier;
        if (identifier.options & MessageIdentifier::kUseNotificationManager) continue;
        identifier.messageID = s_Table->nameToID[identifier.messageName];
    }
}

// Registering the same class and message again replaces the earlier handler. Nothing is callable
// yet: the entry waits in `registrations` until BuildMessageTable takes it.
void RegisterMessageHandler(int classID, const MessageIdentifier& message, MessagePtr handler, int parameterKind) {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr || classID < 0 || message.messageID < 0) return;
    ClassHandlers& record = RegistrationFor(classID);
    const size_t id = static_cast<size_t>(message.messageID);
    if (record.handlers.size() <= id) {
        record.handlers.resize(id + 1, nullptr);
        record.parameterKinds.resize(id + 1, 0);
    }
    record.handlers[id] = handler;
    record.parameterKinds[id] = parameterKind;
}

// The catch-all serves messages marked kSendToScripts for which the class has no specific handler.
// `canHandle` answers per object whether such a message is wanted.
void RegisterAllMessagesHandler(int classID, MessagePtr handler, CanHandleMessagePtr canHandle) {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr || classID < 0) return;
    ClassHandlers& record = RegistrationFor(classID);
    record.catchAll = handler;
    record.canHandle = canHandle;
}

// Consumes the registrations collected since the last initialisation and leaves that list empty.
// Handlers have to be registered before this call to take part.
void BuildMessageTable() {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr) InitializeMessageIdentifiers();
    MessageTable& table = *s_Table;
    const int classCount = Object::GetHighestRegisteredClassID() + 1 > 0 ? Object::GetHighestRegisteredClassID() + 1 : 1;
    const int messageCount = table.messageCount;
    std::vector<ClassHandlers> records = std::move(table.registrations);
    table.registrations.clear();
    if (records.size() < static_cast<size_t>(classCount)) records.resize(static_cast<size_t>(classCount));
    for (ClassHandlers& record : records) {
        // Gives each record an entry for every message, which lets the loops below and the later
        // lookups index by message ID without a size check.
        record.handlers.resize(static_cast<size_t>(messageCount), nullptr);
        record.parameterKinds.resize(static_cast<size_t>(messageCount), 0);
    }
    // Inheritance: the nearest base fills what a class lacks. Copies are made from the
    // registrations as they were, so a base's inherited entries do not count twice.
    const std::vector<ClassHandlers> own = records;
    for (int classID = 0; classID < classCount; ++classID) {
        if (Object::ClassIDToRTTI(classID) == nullptr) continue;
        ClassHandlers& record = records[static_cast<size_t>(classID)];
        // Walks from the nearest base outwards and fills only empty entries, so the closest
        // definition wins: if A and its subclass B both handle a message, a class derived from B
        // gets B's handler. The walk stops at kClassObject, so handlers registered there are not
        // inherited.
        for (const RTTI* base = Object::ClassIDToRTTI(classID)->base; base != nullptr; base = base->base) {
            if (base->classID == kClassObject || static_cast<size_t>(base->classID) >= own.size()) break;
            const ClassHandlers& from = own[static_cast<size_t>(base->classID)];
            for (int m = 0; m < messageCount; ++m) {
                if (record.handlers[m] != nullptr || from.handlers[m] == nullptr) continue;
                record.handlers[m] = from.handlers[m];
                record.parameterKinds[m] = from.parameterKinds[m];
            }
            // The catch-all and its query are taken together, so a handler is never paired with
            // another class's query.
            if (record.catchAll == nullptr && from.catchAll != nullptr) {
                record.catchAll = from.catchAll;
                record.canHandle = from.canHandle;
            }
        }
    }
    table.classes = std::move(records);
    table.classCount = classCount;
    table.bits.assign((static_cast<size_t>(classCount) * messageCount + 31) / 32, 0u);
    // Rounded up so that each message's row starts on a word and ReceiversOf can hand out a plain
    // pointer to it: 40 classes take 2 words a row.
    const size_t wordsPerMessage = (static_cast<size_t>(classCount) + 31) / 32;
    table.receiverBits.assign(wordsPerMessage * messageCount, 0u);
    for (int classID = 0; classID < classCount; ++classID) {
        const ClassHandlers& record = table.classes[static_cast<size_t>(classID)];
        for (int m = 0; m < messageCount; ++m) {
            const MessageIdentifier& message = table.messages[static_cast<size_t>(m)];
            // Follows HasMessageHandler, which refuses a catch-all without a query; the dispatch
            // bit below does not ask for one. The two tables can therefore differ for the same
            // class and message.
            if (record.handlers[m] != nullptr || (record.catchAll != nullptr && record.canHandle != nullptr &&
                                                  (message.options & MessageIdentifier::kSendToScripts)))
                table.receiverBits[static_cast<size_t>(m) * wordsPerMessage + static_cast<size_t>(classID) / 32] |=
                    1u << (classID % 32);
            bool handles = record.handlers[m] != nullptr ||
                           (record.catchAll != nullptr && (message.options & MessageIdentifier::kSendToScripts));
            // A handler expecting another parameter kind would misread the data word, so its
            // dispatch bit is left clear and HandleMessage does not call it.
            if (record.handlers[m] != nullptr && record.parameterKinds[m] != 0 &&
                record.parameterKinds[m] != message.parameterKind) {
                ErrorString(FormatString("The message: %s in the class with classID: %d uses a parameter type that is "
                                         "different from the message's parameter type: %d != %d.",
                                         message.messageName, classID, record.parameterKinds[m],
                                         message.parameterKind));
                handles = false;
            }
            if (!handles) continue;
            const size_t bit = static_cast<size_t>(classID) + static_cast<size_t>(m) * classCount;
            table.bits[bit / 32] |= 1u << (bit % 32);
        }
    }
    // Hands out a pointer into `receiverBits`, so that vector must not be resized while the
    // handler holds it.
    s_Handler.SetReceiverRows(table.receiverBits.data(), wordsPerMessage, uint32_t(classCount), uint32_t(messageCount));
    NoteSupportedMessageInputsChanged();
}

void ReleaseMessageHandlerTable() {
    using namespace ORVEX_FILE_ID;
    // Cleared first for the same reason as at initialisation; afterwards ReceiversOf returns an
    // empty row.
    s_Handler.SetReceiverRows(nullptr, 0, 0, 0);
    delete s_Table;
    s_Table = nullptr;
    NoteSupportedMessageInputsChanged();
}

MessageHandler& GetMessageHandlerTable() { return ORVEX_FILE_ID::s_Handler; }

// Reads the current dispatch bit, so a message switched off by SetMessageEnabled counts as not
// received.
bool MessageHandler::HasMessageCallback(int classID, int messageID) const {
    using namespace ORVEX_FILE_ID;
    return s_Table != nullptr && Bit(*s_Table, classID, messageID);
}

// Changes the dispatch bit alone. The handler pointer and the receiver row stay, so
// HasMessageHandler and ReceiversOf answer as before, and the message can be switched on again.
void MessageHandler::SetMessageEnabled(int classID, int messageID, bool enabled) {
    using namespace ORVEX_FILE_ID;
    // classCount is 0 until BuildMessageTable has run, so this also rejects calls made while
    // messages are numbered but `classes` is still empty.
    if (s_Table == nullptr || classID < 0 || classID >= s_Table->classCount || messageID < 0 ||
        messageID >= s_Table->messageCount)
        return;
    const size_t bit = static_cast<size_t>(classID) + static_cast<size_t>(messageID) * s_Table->classCount;
    const std::vector<MessagePtr>& handlers = s_Table->classes[static_cast<size_t>(classID)].handlers;
    const bool handles = size_t(messageID) < handlers.size() && handlers[size_t(messageID)] != nullptr;
    if (enabled && handles) s_Table->bits[bit / 32] |= 1u << (bit % 32);
    else s_Table->bits[bit / 32] &= ~(1u << (bit % 32));
}

// Unlike HasMessageCallback this can depend on the object, since a catch-all is asked through its
// query. A specific handler, own or inherited, settles it without asking.
bool MessageHandler::HasMessageHandler(int classID, Object& object, int messageID) const {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr || classID < 0 || classID >= s_Table->classCount || messageID < 0 ||
        messageID >= s_Table->messageCount)
        return false;
    const ClassHandlers& record = s_Table->classes[static_cast<size_t>(classID)];
    if (record.handlers[static_cast<size_t>(messageID)] != nullptr) return true;
    return record.catchAll != nullptr &&
           (s_Table->messages[static_cast<size_t>(messageID)].options & MessageIdentifier::kSendToScripts) &&
           record.canHandle != nullptr && record.canHandle(&object, messageID);
}

void MessageHandler::HandleMessage(Object& receiver, int classID, int messageID, MessageData& data) const {
    using namespace ORVEX_FILE_ID;
    // The bit test also checks the table and both ranges, which makes the indexing below valid.
    if (!HasMessageCallback(classID, messageID)) return;
    const ClassHandlers& record = s_Table->classes[static_cast<size_t>(classID)];
    MessagePtr handler = record.handlers[static_cast<size_t>(messageID)];
    if (handler == nullptr) handler = record.catchAll;
    if (handler != nullptr) handler(&receiver, messageID, data);
}

// The text belongs to the message's first definition, not to the table. An unknown ID gives an
// empty string, never null.
const char* MessageHandler::MessageIDToName(int messageID) const {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr || messageID < 0 || messageID >= s_Table->messageCount) return "";
    return s_Table->messages[static_cast<size_t>(messageID)].messageName;
}

// An unknown ID gives 0, the same value as kNoParameter, so the result alone does not tell the two
// apart.
int MessageHandler::MessageIDToParameter(int messageID) const {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr || messageID < 0 || messageID >= s_Table->messageCount) return 0;
    return s_Table->messages[static_cast<size_t>(messageID)].parameterKind;
}

MessageIdentifier MessageHandler::MessageIDToMessageIdentifier(int messageID) const {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr || messageID < 0 || messageID >= s_Table->messageCount) return MessageIdentifier();
    return s_Table->messages[static_cast<size_t>(messageID)];
}

// Messages of the notification manager are not in the map, so their names give -1 like unknown
// ones.
int MessageHandler::MessageNameToID(const std::string& name) const {
    using namespace ORVEX_FILE_ID;
    if (s_Table == nullptr) return -1;
    auto found = s_Table->nameToID.find(name);
    return found == s_Table->nameToID.end() ? -1 : found->second;
}

// Keeps the pointer without copying the bits. A message count of 0 makes ReceiversOf return before
// it touches the pointer.
void MessageHandler::SetReceiverRows(const uint32_t* bits, size_t wordsPerMessage, uint32_t classCount,
                                     uint32_t messageCount) {
    m_ReceiverBits = bits;
    m_ReceiverWordsPerMessage = wordsPerMessage;
    m_ClassCount = classCount;
    m_MessageCount = messageCount;
}

int MessageHandler::GetMessageCount() const { return ORVEX_FILE_ID::s_Table ? ORVEX_FILE_ID::s_Table->messageCount : 0; }
int MessageHandler::GetClassCount() const { return ORVEX_FILE_ID::s_Table ? ORVEX_FILE_ID::s_Table->classCount : 0; }

// A message that was never numbered has ID -1, which fails the range test, so sending it does
// nothing.
void SendMessageToObject(Object& object, const MessageIdentifier& message, MessageData& data) {
    GetMessageHandlerTable().HandleMessage(object, object.GetClassIDFromFlags(), message.messageID, data);
}
