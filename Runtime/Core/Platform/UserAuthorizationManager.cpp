#include "Runtime/Core/Platform/UserAuthorizationManager.h"

#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

UserAuthorizationManager s_Manager;

}}  // namespace ::ORVEX_FILE_ID

UserAuthorizationManager& GetUserAuthorizationManager() { return ORVEX_FILE_ID::s_Manager; }

AsyncOperation* UserAuthorizationManager::RequestUserAuthorization(int modes) {
    if (m_PendingOperation != nullptr) {
        DebugStringToConsole("A RequestUserAuthorization is already pending.", 0, __FILE__, 69, kLogModeError);
        return new UserAuthorizationManagerErrorOperation();
    }
    if (HasUserAuthorization(modes)) return new UserAuthorizationManagerErrorOperation();
    m_RequestedModes = modes;
    m_PendingOperation = new UserAuthorizationManagerOperation(*this);
    m_PendingOperation->Retain();
    return m_PendingOperation;
}

void UserAuthorizationManager::ReplyToUserAuthorizationRequest(bool granted, bool) {
    if (granted) m_GrantedModes |= m_RequestedModes;
    m_RequestedModes = 0;
    if (m_PendingOperation == nullptr) return;
    UserAuthorizationManagerOperation* operation = m_PendingOperation;
    m_PendingOperation = nullptr;
    operation->InvokeCoroutineCallback();
    operation->Release();
}

Component* UserAuthorizationManager::GetAuthorizationDialog() {
    if (m_RequestedModes == 0) {
        if (GameObject* dialog = m_Dialog) DestroyObjectHighLevel(dialog);
        m_Dialog = PPtr<GameObject>();
        return nullptr;
    }
    GameObject* dialog = m_Dialog;
    if (dialog == nullptr) {
        dialog = CreateGameObject("UserAuthorizationDialog", "Transform", nullptr);
        dialog->SetHideFlags(1);
        m_Dialog = PPtr<GameObject>(dialog);
    }
    return dialog->QueryComponentExactClassID(kClassMonoBehaviour);
}
