// The base of everything an animator state plays: it keeps the controllers that use it, so that
// a change to the motion reaches them as "OnDidModifyMotion".
#pragma once
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/UserList.h"

class Motion : public NamedObject {
public:
    explicit Motion(MemoryLabel label) : NamedObject(label), m_Users(this) {}
    int GetClassID() const override { return kClassMotion; }

    // Links the list with the users list in both directions.
    virtual void AddDependentListLink(UserList& list) { m_Users.AddUser(list); }
    virtual bool IsAnimatorMotion() const { return false; }
    UserList& GetUsers() { return m_Users; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Motion)

protected:
    void NotifyUsers();

private:
    UserList m_Users;
};
