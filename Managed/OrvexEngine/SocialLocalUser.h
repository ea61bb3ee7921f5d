// The signed-in player of the active platform, with its friends.
#pragma once
#include "Managed/OrvexEngine/SocialUserProfile.h"

namespace OrvexEngine::SocialPlatforms {

// Joins two bases: SocialUserProfile brings the stored profile, ISocialLocalUser the interface
// that platforms and SocialHub work with.
class SocialLocalUser final : public SocialUserProfile, public ISocialLocalUser {
    ORVEX_SCRIPT_CLASS(SocialLocalUser);
public:
    void ctor();
    void Authenticate(const ScriptRef<BoolCallback>& callback) override;
    void LoadFriends(const ScriptRef<BoolCallback>& callback) override;
    // Replaces the whole list and keeps the reference, so later changes to the caller's array show
    // here.
    void SetFriends(const ScriptRef<UserProfiles>& friends) { m_Friends = friends; }
    // Only records the outcome; it does not start a sign-in.
    void SetAuthenticated(bool value) { m_Authenticated = value; }
    void SetUnderage(bool value) { m_Underage = value; }
    ScriptRef<UserProfiles> get_friends() override { return m_Friends; }
    bool get_authenticated() override { return m_Authenticated; }
    bool get_underage() override { return m_Underage; }
    // This getter and the four below pass on to the profile, so its data is kept once. The class
    // name in the call is needed: without it the override would call itself forever.
    ScriptRef<ScriptString> get_userName() override { return SocialUserProfile::get_userName(); }
    ScriptRef<ScriptString> get_id() override { return SocialUserProfile::get_id(); }
    bool get_isFriend() override { return SocialUserProfile::get_isFriend(); }
    SocialUserState get_state() override { return SocialUserProfile::get_state(); }
    ScriptRef<Texture2D> get_image() override { return SocialUserProfile::get_image(); }

    ScriptRef<UserProfiles> m_Friends;
    bool m_Authenticated;
    bool m_Underage;
};

}  // namespace OrvexEngine::SocialPlatforms
