// The first planet's battle on a home that has not played the tutorial: its first wave plays the
// tutorial's step list in place of its first list, and the home keeps that the tutorial is done
// once that list finished. Any other battle, or a home that finished it, plays the wave as it is.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class MajorWave_Lists;
class MinorWaveList;
class MinorWaveList_Steps;

class TutorialLevel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TutorialLevel);
public:
    ScriptRef<MajorWave_Lists> wave;
    ScriptRef<MinorWaveList> plainList;
    ScriptRef<MinorWaveList_Steps> tutorialList;

    // Whether this battle plays the tutorial on this home.
    static bool IsDue();
    void OnTutorialFinished();

private:
    void Awake();
};

}  // namespace Game
