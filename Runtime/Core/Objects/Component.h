// The base of everything attached to a GameObject: holds the link to its game object.
#pragma once
#include "Runtime/Core/Objects/EditorExtension.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"

class GameObject;
struct MessageIdentifier;
struct MessageData;

class Component : public EditorExtension {
public:
    explicit Component(MemoryLabel label) : EditorExtension(label) {}

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    int GetClassID() const override { return kClassComponent; }

    // Bits of the game object's supported-messages mask that this component contributes.
    virtual uint32_t GetSupportedMessages() { return 0; }
    virtual void SupportedMessagesDidChange(uint32_t /*mask*/) {}
    virtual void WillDestroyComponent() {}
    // Operation codes: 0 plain deactivation, 2 component destroyed, 3 game object destroyed.
    virtual void Deactivate(int /*operation*/) {}

    // Defined in GameObject.h, once GameObject is complete.
    GameObject* GetGameObjectPtr();
    GameObject* GetGameObjectPtr() const;
    GameObject& GetGameObject();
    int GetGameObjectInstanceID() const { return m_GameObject.GetInstanceID(); }
    // Whether the link names the game object by this ID, as a load leaves it (false may still
    // name it: then GetGameObjectInstanceID answers).
    bool LinksUnresolvedTo(int gameObjectID) const { return m_GameObject.HoldsUnresolvedID(gameObjectID); }
    void SetGameObjectInternal(GameObject* gameObject) { m_GameObject = gameObject; }
    void SetGameObjectInstanceIDInternal(int instanceID) { m_GameObject.SetInstanceID(instanceID); }

    void SendMessage(const MessageIdentifier& message, MessageData& data);

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Component)

protected:
    CachedRef<GameObject> m_GameObject;

private:
    // The check in full: the link names a game object, and that game object lists this component.
    void CheckLinkAndListing();
};

// In the header, so that each component's own Transfer reads the owner link inline.
template <class TransferFunction>
void Component::Transfer(TransferFunction& transfer) {
    EditorExtension::Transfer(transfer);
    // Cloning builds the owner link itself.
    if (!transfer.IsSkipOwnerReference()) transfer.Transfer(m_GameObject, "m_GameObject", 0x10041);
}

// The game object's inline accessors need the complete class.
#include "Runtime/Core/Objects/GameObject.h"
