// A start-up self test of the shortest turn between two headings: it walks two random headings
// round the circle and logs the turn both ways, with an error line when the distances differ.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class AngleDeltaSelfTest final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AngleDeltaSelfTest);
public:
    float maxAngle;
    float minAngle;

    // +1 turns towards larger angles, -1 towards smaller, 0 not at all.
    struct Turn {
        int32_t direction;
        float distance;
    };
    // Headings in degrees from 0 to 360.
    static Turn ShortestTurn(float from, float to);

    void ctor();

private:
    void Start();
};

}  // namespace Game
