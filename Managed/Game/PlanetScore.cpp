/*
 * Keeps a best score beside its thresholds: construction gives an empty list, so thresholds is set
 * from the start, and SetThresholds later puts the caller's list in its place.
 */
#include "Managed/Game/PlanetScore.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void PlanetScore::ctor() { thresholds = New<Thresholds>(); }
void PlanetScore::SetThresholds(const ScriptRef<Thresholds>& list) { thresholds = list; }

}  // namespace Game

ORVEX_REGISTER(Game::PlanetScore, Game::kGameImage, "", "PlanetScore") {
    c.field(ORVEX_FIELD(Public, bestScore)).field(ORVEX_FIELD(Public, thresholds))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SetThresholds), {"list"});
}
