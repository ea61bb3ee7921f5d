// The caption of a slide of a tour, as the scene data gives it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace SecondaryGame {

class TourCaption : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TourCaption);
public:
    ScriptRef<ScriptString> text;
};

}  // namespace SecondaryGame
