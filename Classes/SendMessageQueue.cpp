#include "Classes/SendMessageQueue.h"

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/ScriptingSendMessage.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

GameObject* FindActiveGameObject(const std::string& name) {
    dynamic_array<Object*> objects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassGameObject, &objects, true);
    for (Object* object : objects) {
        GameObject* gameObject = static_cast<GameObject*>(object);
        if (gameObject->IsActive() && name == gameObject->GetName()) return gameObject;
    }
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void SendMessageQueue::Queue(const std::string& objectName, const std::string& methodName, const std::string& argument) {
    Mutex::AutoLock lock(m_Mutex);
    m_Requests.push_back(Request{objectName, methodName, argument});
}

void SendMessageQueue::Deliver() {
    Mutex::AutoLock lock(m_Mutex);
    std::vector<Request> requests;
    requests.swap(m_Requests);
    for (const Request& request : requests) {
        GameObject* target = ORVEX_FILE_ID::FindActiveGameObject(request.objectName);
        if (target == nullptr) {
            PrintConsole("SendMessage: object %s not found!\n", request.objectName.c_str());
            continue;
        }
        ScriptRef<ScriptString> argument = CreateScriptingStringFromStdString(request.argument);
        if (!SendMessageToBehaviours(*target, request.methodName.c_str(), argument.Object()))
            PrintConsole("SendMessage: object %s does not have receiver for function %s!\n", request.objectName.c_str(),
                         request.methodName.c_str());
    }
}

size_t SendMessageQueue::GetCount() {
    Mutex::AutoLock lock(m_Mutex);
    return m_Requests.size();
}

SendMessageQueue& GetSendMessageQueue() {
    static SendMessageQueue queue;
    return queue;
}

extern "C" void OrvexSendMessage(const char* objectName, const char* methodName, const char* argument) {
    GetSendMessageQueue().Queue(objectName != nullptr ? objectName : "", methodName != nullptr ? methodName : "",
                                argument != nullptr ? argument : "");
}
