// Marks a camera whose view shows the lights' lens flares: while enabled, its camera is one of the
// flare manager's cameras.
#pragma once
#include "Runtime/Core/Objects/Behaviour.h"

class FlareLayer : public Behaviour {
public:
    explicit FlareLayer(MemoryLabel label) : Behaviour(label) {}
    ~FlareLayer() override;

    int GetClassID() const override { return kClassFlareLayer; }
    void AddToManager() override;
    void RemoveFromManager() override;

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(FlareLayer)
};
