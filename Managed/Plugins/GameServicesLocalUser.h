// The local user that the games-service platform hands to game code; it asks the platform.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace GameServices {

class GameServicesPlatform;

// Some members below return constants instead of asking the platform; do not read them as facts
// about the account.
class GameServicesLocalUser final : public ScriptObject, public OrvexEngine::SocialPlatforms::ISocialLocalUser {
    ORVEX_SCRIPT_CLASS(GameServicesLocalUser);
public:
    using BoolCallback = OrvexEngine::SocialPlatforms::BoolCallback;

    void ctor(const ScriptRef<GameServicesPlatform>& platform);
    // IUserProfile, then ISocialLocalUser, in slot order.
    ScriptRef<ScriptString> get_userName() override;
    ScriptRef<ScriptString> get_id() override;
    bool get_isFriend() override { return true; }
    // Online is returned whether or not the user is signed in; get_authenticated is the member
    // that tells.
    OrvexEngine::SocialPlatforms::SocialUserState get_state() override { return OrvexEngine::SocialPlatforms::SocialUserState::Online; }
    // There is no picture, so callers must handle null.
    ScriptRef<OrvexEngine::Texture2D> get_image() override { return nullptr; }
    void Authenticate(const ScriptRef<BoolCallback>& callback) override;
    void LoadFriends(const ScriptRef<BoolCallback>& callback) override;
    ScriptRef<OrvexEngine::SocialPlatforms::UserProfiles> get_friends() override;
    bool get_authenticated() override;
    // Fixed at true, so code that limits features for minors will apply the limits to every user.
    bool get_underage() override { return true; }

    // Not an override, so it is reached through this class and not through the ISocialLocalUser
    // interface.
    void Authenticate(const ScriptRef<BoolCallback>& callback, bool silent);

    ScriptRef<GameServicesPlatform> platform;
};

}  // namespace GameServices
