// Keeps the active social platform; the first use selects Game Center.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {

class SocialPlatformHolder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SocialPlatformHolder);
public:
    static ScriptRef<ISocialService> get_Instance();
    static void set_Instance(const ScriptRef<ISocialService>& value) { s_Instance = value; }
    static ScriptRef<ISocialService> SelectSocialPlatform();

    static inline ScriptRef<ISocialService> s_Instance;
};

}  // namespace OrvexEngine::SocialPlatforms
