// The component on tree prefabs: just before the game object's mesh renderer draws, hands the
// wind at the tree, in the tree's own space, to the renderer's shader properties as "_Wind".
#pragma once
#include "Runtime/Core/Objects/Component.h"

class Tree : public Component {
public:
    explicit Tree(MemoryLabel label) : Component(label) {}

    int GetClassID() const override { return kClassTree; }
    // The renderer sends "OnWillRenderObject" to what asks for it.
    uint32_t GetSupportedMessages() override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Tree)

    void OnWillRenderObject();
};
