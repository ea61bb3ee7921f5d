/*
 * Adds friends and sign-in flags to the user profile, and sends sign-in and friend loading to the
 * active platform. The object passes itself along with the callback, which lets the platform fill
 * it in through SetFriends, SetAuthenticated and SetUnderage. Neither request changes a field
 * here.
 */
#include "Managed/OrvexEngine/SocialLocalUser.h"

#include "Managed/OrvexEngine/SocialPlatformHolder.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine::SocialPlatforms {

void SocialLocalUser::ctor() {
    // ctor is an ordinary method, so the base one does not run by itself; without this call the
    // profile's fields would not be set up.
    SocialUserProfile::ctor();
    // An empty list, not null, so friends can be looped over before LoadFriends has brought any.
    m_Friends = UserProfiles::Create(0);
    m_Authenticated = false;
    m_Underage = false;
}

void SocialLocalUser::Authenticate(const ScriptRef<BoolCallback>& callback) {
    // The platform is looked up per call, so a user made under one platform signs in to whichever
    // is active now.
    SocialPlatformHolder::get_Instance()->Authenticate(ScriptRef<ISocialLocalUser>::FromObject(this), callback);
}

void SocialLocalUser::LoadFriends(const ScriptRef<BoolCallback>& callback) {
    SocialPlatformHolder::get_Instance()->LoadFriends(ScriptRef<ISocialLocalUser>::FromObject(this), callback);
}

}  // namespace OrvexEngine::SocialPlatforms

// Lists only what this class adds, and so does not repeat the profile's own fields.
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialLocalUser, kEngineImage, "OrvexEngine.SocialPlatforms", "SocialLocalUser") {
    using namespace OrvexEngine::SocialPlatforms;
    c.implements<ISocialLocalUser>()
     .field(ORVEX_FIELD(Private, m_Friends)).field(ORVEX_FIELD(Private, m_Authenticated)).field(ORVEX_FIELD(Private, m_Underage))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .method(ORVEX_METHOD(Public, Authenticate), {"callback"}).method(ORVEX_METHOD(Public, LoadFriends), {"callback"})
     .method(ORVEX_METHOD(Public, SetFriends), {"friends"}).method(ORVEX_METHOD(Public, SetAuthenticated), {"value"})
     .method(ORVEX_METHOD(Public, SetUnderage), {"value"})
     .property("friends", ORVEX_METHOD(Public, get_friends), kNoAccessor)
     .property("authenticated", ORVEX_METHOD(Public, get_authenticated), kNoAccessor)
     .property("underage", ORVEX_METHOD(Public, get_underage), kNoAccessor);
}
