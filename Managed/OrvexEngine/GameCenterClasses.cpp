/*
 * Makes the Game Center platform class and the four record types known to the script runtime, all
 * under one namespace and with no members listed here.
 */
#include "Managed/OrvexEngine/GameCenterClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// Runtime lookups go by namespace and class name together, so a change here renames all five types
// at once.
constexpr const char* kGameCenterNamespace = "OrvexEngine.SocialPlatforms.GameCenter";
}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GameCenterPlatform, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GameCenterPlatform") {}
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GcScoreData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcScoreData") {}
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GcAchievementData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcAchievementData") {}
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GcAchievementDescriptionData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcAchievementDescriptionData") {}
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GcUserProfileData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcUserProfileData") {}
