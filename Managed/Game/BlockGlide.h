// A carried block's glide to a point over a set time: each frame's step moves the block by that
// frame's share of the way in world axes (the block spins while carried), from where the block
// stands after the last step.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class BlockGlide {
public:
    BlockGlide(OrvexEngine::Vector3 from, OrvexEngine::Vector3 to, float duration);
    bool Moving() const { return t < 1.0f; }
    // The share of the way still to go, 0 to 1.
    float Left() const { return t < 1.0f ? 1.0f - t : 0.0f; }
    // Advances by the frame's time and moves the block there.
    void Step(const ScriptRef<OrvexEngine::Transform>& block);

private:
    OrvexEngine::Vector3 start;
    OrvexEngine::Vector3 end;
    OrvexEngine::Vector3 previous;
    float rate;
    float t = 0.0f;
};

}  // namespace Game
