// A component that can be switched on and off; while it is enabled and on an active game object
// it sits in its behaviour manager and takes part in the frame.
#pragma once
#include <cstdint>

// The game object too: Component.h alone leaves its inline game-object accessors incomplete.
#include "Runtime/Core/Objects/GameObject.h"

class Behaviour : public Component {
public:
    explicit Behaviour(MemoryLabel label) : Component(label) {}

    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    int GetClassID() const override { return kClassBehaviour; }

    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void SetEnabled(bool enabled);
    virtual void AddToManager() = 0;
    virtual void RemoveFromManager() = 0;

    bool GetEnabled() const { return m_Enabled != 0; }
    bool IsAddedToManager() const { return m_AddedToManager; }
    // Brings the manager membership in line with the game object's activity.
    void UpdateEnabledState(bool gameObjectActive);

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Behaviour)

protected:
    uint8_t m_Enabled = 1;
    bool m_AddedToManager = false;
};
