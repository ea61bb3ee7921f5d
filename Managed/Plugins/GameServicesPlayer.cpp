#include "Managed/Plugins/GameServicesPlayer.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices::Api::Multiplayer {

void Player::ctor(const Str& displayName_, const Str& playerId_) {
    displayName = ""_s;
    playerId = ""_s;
    displayName = displayName_;
    playerId = playerId_;
}

ScriptRef<ScriptString> Player::ToString() {
    return ScriptString::FromUtf8("[Player: '" + ToUtf8(displayName) + "' (id " + ToUtf8(playerId) + ")]");
}

bool Player::Equals(const ScriptRef<ScriptObject>& other) {
    if (other.Object() == this) return true;
    Player* that = OfExactClass(this, other);
    return that != nullptr && SameText(playerId, that->playerId);
}

int32_t Player::GetHashCode() { return playerId ? playerId->GetHashCode() : 0; }

}  // namespace GameServices::Api::Multiplayer

ORVEX_REGISTER(GameServices::Api::Multiplayer::Player, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "Player") {
    c.field(ORVEX_FIELD(Private, displayName)).field(ORVEX_FIELD(Private, playerId))
     .ctor(ORVEX_METHOD(Public, ctor), {"displayName", "playerId"})
     .method(ORVEX_METHOD(Public, get_DisplayName)).method(ORVEX_METHOD(Public, get_PlayerId))
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, Equals), {"obj"}).method(ORVEX_METHOD(Public, GetHashCode));
}
