// The Game Center platform class and the records it exchanges with the engine.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine::SocialPlatforms::GameCenter {

class GameCenterPlatform final : public ScriptObject { ORVEX_SCRIPT_CLASS(GameCenterPlatform); };
struct GcScoreData {};
struct GcAchievementData {};
struct GcAchievementDescriptionData {};
struct GcUserProfileData {};

}  // namespace OrvexEngine::SocialPlatforms::GameCenter
