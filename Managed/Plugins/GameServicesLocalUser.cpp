/*
 * Answers questions about the signed-in user by asking the platform on each call, so nothing about
 * the sign-in state is cached here. Name and identifier first check get_authenticated and fall
 * back to an empty string. Friends are not supported: loading reports failure and the list is
 * empty.
 */
#include "Managed/Plugins/GameServicesLocalUser.h"

#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/Plugins/GameServicesPlatform.h"
#include "Managed/Plugins/PluginsImage.h"

namespace GameServices {

using namespace OrvexEngine::SocialPlatforms;

// The platform must not be null: the name, identifier and sign-in members use it without a check.
void GameServicesLocalUser::ctor(const ScriptRef<GameServicesPlatform>& platform_) { platform = platform_; }

ScriptRef<ScriptString> GameServicesLocalUser::get_userName() {
    // The check comes first so that the platform is not asked for a name before sign-in; callers
    // get an empty string then, not null.
    return get_authenticated() ? platform->GetUserDisplayName() : ScriptRef<ScriptString>(""_s);
}

ScriptRef<ScriptString> GameServicesLocalUser::get_id() { return get_authenticated() ? platform->GetUserId() : ScriptRef<ScriptString>(""_s); }

void GameServicesLocalUser::Authenticate(const ScriptRef<BoolCallback>& callback) { platform->Authenticate(callback); }

// Passes the caller's choice of silent sign-in on; the overload above leaves that choice to the
// platform.
void GameServicesLocalUser::Authenticate(const ScriptRef<BoolCallback>& callback, bool silent) { platform->Authenticate(callback, silent); }

// Reports failure at once, before returning, so the callback must be ready to run inside this
// call. A null callback is allowed.
void GameServicesLocalUser::LoadFriends(const ScriptRef<BoolCallback>& callback) {
    if (callback) callback->Invoke(false);
}

// A zero-length array rather than null, so callers can loop over it without a test.
ScriptRef<UserProfiles> GameServicesLocalUser::get_friends() { return UserProfiles::Create(0); }

bool GameServicesLocalUser::get_authenticated() { return platform->IsAuthenticated(); }

}  // namespace GameServices

// Authenticate has two overloads under one name, so each is registered with its signature spelled
// out to select the right one.
ORVEX_REGISTER(GameServices::GameServicesLocalUser, Plugins::kPluginsImage, "GameServices", "GameServicesLocalUser") {
    using Callback = ScriptRef<GameServices::GameServicesLocalUser::BoolCallback>;
    c.implements<OrvexEngine::SocialPlatforms::ISocialLocalUser>()
     .field(ORVEX_FIELD(Private, platform)).ctor(ORVEX_METHOD(Public, ctor), {"platform"})
     .property("userName", ORVEX_METHOD(Public, get_userName), kNoAccessor).property("id", ORVEX_METHOD(Public, get_id), kNoAccessor)
     .property("isFriend", ORVEX_METHOD(Public, get_isFriend), kNoAccessor).property("state", ORVEX_METHOD(Public, get_state), kNoAccessor)
     .property("image", ORVEX_METHOD(Public, get_image), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, Authenticate, void(const Callback&)), {"callback"})
     .method(ORVEX_OVERLOAD(Public, Authenticate, void(const Callback&, bool)), {"callback", "silent"})
     .method(ORVEX_METHOD(Public, LoadFriends), {"callback"})
     .property("friends", ORVEX_METHOD(Public, get_friends), kNoAccessor)
     .property("authenticated", ORVEX_METHOD(Public, get_authenticated), kNoAccessor)
     .property("underage", ORVEX_METHOD(Public, get_underage), kNoAccessor);
}
