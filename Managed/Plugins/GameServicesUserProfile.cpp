#include "Managed/Plugins/GameServicesUserProfile.h"

#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/Plugins/PluginsImage.h"

namespace GameServices {

ScriptRef<ScriptString> GameServicesUserProfile::get_userName() { return ""_s; }
ScriptRef<ScriptString> GameServicesUserProfile::get_id() { return ""_s; }

}  // namespace GameServices

ORVEX_REGISTER(GameServices::GameServicesUserProfile, Plugins::kPluginsImage, "GameServices", "GameServicesUserProfile") {
    c.implements<OrvexEngine::SocialPlatforms::IUserProfile>()
     .property("userName", ORVEX_METHOD(Public, get_userName), kNoAccessor).property("id", ORVEX_METHOD(Public, get_id), kNoAccessor)
     .property("isFriend", ORVEX_METHOD(Public, get_isFriend), kNoAccessor).property("state", ORVEX_METHOD(Public, get_state), kNoAccessor)
     .property("image", ORVEX_METHOD(Public, get_image), kNoAccessor);
}
