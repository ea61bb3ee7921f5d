#include "Managed/Game/Demos/AnchorShuttle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AnchorShuttle::ctor() { seconds = 1.0f; }

void AnchorShuttle::Update() {
    const float t = (OrvexEngine::Time::get_timeSinceLevelLoad() - startAt) / seconds;
    get_transform()->set_position(OrvexEngine::Vector3::Lerp(from, to, OrvexEngine::Mathf::Clamp01(t)));
}

}  // namespace Game

ORVEX_REGISTER(Game::AnchorShuttle, Game::kGameImage, "", "AnchorShuttle") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Public, startAt)).field(ORVEX_FIELD(Public, seconds))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
