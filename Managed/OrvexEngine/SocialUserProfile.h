// A player as the social platform describes it.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {

class SocialUserProfile : public ScriptObject, public IUserProfile {
    ORVEX_SCRIPT_CLASS(SocialUserProfile);
public:
    void ctor();
    void ctor(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& id, bool friend_, SocialUserState state,
              const ScriptRef<Texture2D>& image);
    ScriptRef<ScriptString> ToString() override;
    void SetUserName(const ScriptRef<ScriptString>& name) { m_UserName = name; }
    void SetUserID(const ScriptRef<ScriptString>& id) { m_ID = id; }
    void SetImage(const ScriptRef<Texture2D>& image) { m_Image = image; }
    ScriptRef<ScriptString> get_userName() override { return m_UserName; }
    ScriptRef<ScriptString> get_id() override { return m_ID; }
    bool get_isFriend() override { return m_IsFriend; }
    SocialUserState get_state() override { return m_State; }
    ScriptRef<Texture2D> get_image() override { return m_Image; }

    ScriptRef<ScriptString> m_UserName;
    ScriptRef<ScriptString> m_ID;
    bool m_IsFriend;
    SocialUserState m_State;
    ScriptRef<Texture2D> m_Image;
};

}  // namespace OrvexEngine::SocialPlatforms
