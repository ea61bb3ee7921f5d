#include "Managed/OrvexEngine/SocialUserProfile.h"

#include "Managed/OrvexEngine/SocialTextForms.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine::SocialPlatforms {

void SocialUserProfile::ctor() {
    m_UserName = ScriptString::FromUtf8("Uninitialized");
    m_ID = ScriptString::FromUtf8(kDefaultUserID);
    m_IsFriend = false;
    m_State = SocialUserState::Offline;
    m_Image = New<Texture2D>(32, 32);
}

void SocialUserProfile::ctor(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& id, bool friend_,
                             SocialUserState state, const ScriptRef<Texture2D>& image) {
    m_UserName = name;
    m_ID = id;
    m_IsFriend = friend_;
    m_State = state;
    m_Image = image;
}

ScriptRef<ScriptString> SocialUserProfile::ToString() {
    return JoinSocialText({Text(m_ID), Text(m_UserName), Text(m_IsFriend), Text(m_State)});
}

}  // namespace OrvexEngine::SocialPlatforms

ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialUserProfile, kEngineImage, "OrvexEngine.SocialPlatforms", "SocialUserProfile") {
    using namespace OrvexEngine::SocialPlatforms;
    c.implements<IUserProfile>()
     .field(ORVEX_FIELD(Private, m_UserName)).field(ORVEX_FIELD(Private, m_ID)).field(ORVEX_FIELD(Private, m_IsFriend))
     .field(ORVEX_FIELD(Private, m_State)).field(ORVEX_FIELD(Private, m_Image))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&, bool,
                                             SocialUserState, const ScriptRef<OrvexEngine::Texture2D>&)),
           {"name", "id", "friend", "state", "image"})
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, SetUserName), {"name"}).method(ORVEX_METHOD(Public, SetUserID), {"id"})
     .method(ORVEX_METHOD(Public, SetImage), {"image"})
     .property("userName", ORVEX_METHOD(Public, get_userName), kNoAccessor)
     .property("id", ORVEX_METHOD(Public, get_id), kNoAccessor)
     .property("isFriend", ORVEX_METHOD(Public, get_isFriend), kNoAccessor)
     .property("state", ORVEX_METHOD(Public, get_state), kNoAccessor)
     .property("image", ORVEX_METHOD(Public, get_image), kNoAccessor);
}
