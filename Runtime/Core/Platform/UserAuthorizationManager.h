// Which kinds of device access the user granted, the one request a script may have open, and
// the dialog object the immediate-mode GUI shows while it is open.
#pragma once
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/AsyncOperation.h"

class GameObject;
class Component;

class UserAuthorizationManager {
public:
    // Done once the request it stands for was answered.
    class UserAuthorizationManagerOperation : public AsyncOperation {
    public:
        explicit UserAuthorizationManagerOperation(const UserAuthorizationManager& manager) : m_Manager(manager) {}
        bool IsDone() override { return m_Manager.GetUserAuthorizationRequestMode() == 0; }
        float GetProgress() override { return 0.0f; }

    private:
        const UserAuthorizationManager& m_Manager;
    };
    // Already complete: for requests that need no answer or cannot be made.
    class UserAuthorizationManagerErrorOperation : public AsyncOperation {
    public:
        bool IsDone() override { return true; }
        float GetProgress() override { return 0.0f; }
    };

    // The caller owns one reference on the result.
    AsyncOperation* RequestUserAuthorization(int modes);
    bool HasUserAuthorization(int modes) const { return (m_GrantedModes & modes) == modes; }
    // `remember` has no effect here.
    void ReplyToUserAuthorizationRequest(bool granted, bool remember);
    int GetUserAuthorizationRequestMode() const { return m_RequestedModes; }
    // Called by the GUI every frame: creates the dialog object while a request is open and
    // destroys it afterwards; the dialog's script component, or null.
    Component* GetAuthorizationDialog();

private:
    int m_GrantedModes = 3;
    int m_RequestedModes = 0;
    UserAuthorizationManagerOperation* m_PendingOperation = nullptr;
    PPtr<GameObject> m_Dialog;
};

UserAuthorizationManager& GetUserAuthorizationManager();
