/*
 * Sets a trail sample's position and creation time in one call and registers the type. `up` is
 * left untouched, so a reused sample keeps its former value.
 */
#include "Managed/Game/TrailSample.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TrailSample::Assign(OrvexEngine::Vector3 samplePosition, float time) {
    position = samplePosition;
    creationTime = time;
}

}  // namespace Game

ORVEX_REGISTER(Game::TrailSample, Game::kGameImage, "", "TrailSample") {
    c.field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, up)).field(ORVEX_FIELD(Public, creationTime))
     .method(ORVEX_METHOD(Public, Assign), {"position", "time"});
}
