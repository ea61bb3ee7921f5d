// A flat ring a little wider than a growing targeting area, most opaque while the area is small
// and fading out as it reaches its full size.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins { class ExpandingAreaTracker; }

namespace Game {

class RangeRingDisplay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RangeRingDisplay);
public:
    ScriptRef<Plugins::ExpandingAreaTracker> rangeSource;

    // The ring's alpha at a range of a limit; a limit of 0 or less counts as reached.
    static float RingAlpha(float range, float limit);

private:
    ScriptRef<OrvexEngine::Transform> cachedTransform;

    void Start();
    void Update();
};

}  // namespace Game
