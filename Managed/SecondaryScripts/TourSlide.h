// A stop of a tour: its transform is the point, its caption the text shown there.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class TourCaption;

class TourSlide final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TourSlide);
public:
    ScriptRef<TourCaption> caption;

    void ctor();
    virtual void Main() {}
};

}  // namespace SecondaryGame
