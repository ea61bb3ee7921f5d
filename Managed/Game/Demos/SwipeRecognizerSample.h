// The swipe recognizer sample: a swipe recognizer component's swipes that start on the sample's
// object, reported with their direction and speed.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"

namespace Plugins { class SwipeGestureRecognizer; }

namespace Game {

class SwipeRecognizerSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(SwipeRecognizerSample);
public:
    ScriptRef<Plugins::SwipeGestureRecognizer> swipeRecognizer;
    ScriptRef<OrvexEngine::GameObject> swipeObject;

    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override;
    void OnSwipe(const ScriptRef<Plugins::SwipeGestureRecognizer>& recognizer);
};

}  // namespace Game
