#include "Managed/OrvexEngine/SocialPlatformHolder.h"

#include "Managed/OrvexEngine/GameCenterPlatform.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine::SocialPlatforms {

ScriptRef<ISocialService> SocialPlatformHolder::get_Instance() {
    if (!s_Instance) s_Instance = SelectSocialPlatform();
    return s_Instance;
}

ScriptRef<ISocialService> SocialPlatformHolder::SelectSocialPlatform() {
    return ScriptRef<ISocialService>::FromObject(New<GameCenter::GameCenterPlatform>().Object());
}

}  // namespace OrvexEngine::SocialPlatforms

ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialPlatformHolder, kEngineImage, "OrvexEngine.SocialPlatforms", "SocialPlatformHolder") {
    c.field(ORVEX_FIELD(Private, s_Instance))
     .property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), ORVEX_STATIC_METHOD(Public, set_Instance))
     .method(ORVEX_STATIC_METHOD(Private, SelectSocialPlatform));
}
