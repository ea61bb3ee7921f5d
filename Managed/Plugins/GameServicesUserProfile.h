// A user profile of the games-service platform: empty name and id, not a friend, no image.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace GameServices {

class GameServicesUserProfile final : public ScriptObject, public OrvexEngine::SocialPlatforms::IUserProfile {
    ORVEX_SCRIPT_CLASS(GameServicesUserProfile);
public:
    ScriptRef<ScriptString> get_userName() override;
    ScriptRef<ScriptString> get_id() override;
    bool get_isFriend() override { return false; }
    OrvexEngine::SocialPlatforms::SocialUserState get_state() override { return OrvexEngine::SocialPlatforms::SocialUserState::Online; }
    ScriptRef<OrvexEngine::Texture2D> get_image() override { return nullptr; }
};

}  // namespace GameServices
