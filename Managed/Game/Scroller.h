// A horizontal scroller: each drift moves its object along its own x axis, leftwards for a
// positive speed, by three units a second per unit of speed.
#pragma once
#include "Managed/Game/ScrollerBase.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class Scroller final : public ScrollerBase {
    ORVEX_SCRIPT_CLASS(Scroller);
public:
    OrvexEngine::Vector3 lastOffset;

    void ctor() { ScrollerBase::ctor(); }
    void Drift(float speed);
};

}  // namespace Game
