/*
 * Turns the flat Game Center records into social-platform objects and registers the record types
 * with the script runtime. Each converter leaves its record untouched and builds a new object from
 * it, passing strings and textures on as references. On the way, integer flags become bools,
 * seconds become dates through DateFromSeconds, and the two halves of a score are joined into one
 * 64-bit number. The registrations at the end list the fields in the order in which the structs
 * declare them.
 */
#include "Managed/OrvexEngine/GameCenterRecords.h"

#include "Managed/OrvexEngine/SocialAchievement.h"
#include "Managed/OrvexEngine/SocialAchievementDescription.h"
#include "Managed/OrvexEngine/SocialScore.h"
#include "Managed/OrvexEngine/SocialUserProfile.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine::SocialPlatforms::GameCenter {

// Counts from the Unix epoch, so 0 gives 1970-01-01 00:00:00, 86400 gives the following midnight
// and a negative value gives a time before 1970. A double holds every int32_t exactly, so the
// conversion loses nothing.
System::DateTime DateFromSeconds(int32_t seconds) {
    return System::DateTime{System::DateTime::kUnixEpochTicks}.AddSeconds(double(seconds));
}

// Only the value 1 marks a friend; 2 would give false, unlike the flags in the other records,
// where anything but 0 counts as set. The record carries no presence, so each profile starts as
// Offline.
ScriptRef<SocialUserProfile> GcUserProfileData::ToUserProfile() const {
    return New<SocialUserProfile>(userName, userID, isFriend == 1, SocialUserState::Offline, image);
}

// The completed flag is taken from its own field and not worked out from the percentage, which is
// passed on unchanged.
ScriptRef<SocialAchievement> GcAchievementData::ToAchievement() const {
    return New<SocialAchievement>(m_Identifier, m_PercentCompleted, m_Completed != 0, m_Hidden != 0,
                                  DateFromSeconds(m_LastReportedDate));
}

ScriptRef<SocialAchievementDescription> GcAchievementDescriptionData::ToAchievementDescription() const {
    return New<SocialAchievementDescription>(m_Identifier, m_Title, m_Image, m_AchievedDescription, m_UnachievedDescription,
                                             m_Hidden != 0, m_Points);
}

ScriptRef<SocialScore> GcScoreData::ToScore() const {
    // Both halves go through uint32_t so that neither is sign-extended. High 1 and low 5 give
    // 4294967301. High 0 and low -1 give 4294967295; without the cast the low half would fill the
    // upper 32 bits with ones and the result would be -1. High -1 and low -1 do give -1.
    const int64_t value = int64_t(uint64_t(uint32_t(m_ValueHigh)) << 32 | uint32_t(m_ValueLow));
    // The arguments do not follow the record's field order: the player comes before the date and
    // the formatted text.
    return New<SocialScore>(m_Category, value, m_PlayerID, DateFromSeconds(m_Date), m_FormattedValue, m_Rank);
}

}  // namespace OrvexEngine::SocialPlatforms::GameCenter

namespace { namespace ORVEX_FILE_ID {
constexpr const char* kGameCenterNamespace = "OrvexEngine.SocialPlatforms.GameCenter";
}}  // namespace ::ORVEX_FILE_ID

using namespace OrvexEngine::SocialPlatforms::GameCenter;

// The script-side name is a string of its own, so renaming the C++ struct does not rename the
// registered type.
ORVEX_REGISTER(GcUserProfileData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcUserProfileData") {
    c.field(ORVEX_FIELD(Public, userName)).field(ORVEX_FIELD(Public, userID)).field(ORVEX_FIELD(Public, isFriend))
     .field(ORVEX_FIELD(Public, image)).method(ORVEX_METHOD(Public, ToUserProfile));
}
ORVEX_REGISTER(GcAchievementData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcAchievementData") {
    c.field(ORVEX_FIELD(Public, m_Identifier)).field(ORVEX_FIELD(Public, m_PercentCompleted))
     .field(ORVEX_FIELD(Public, m_Completed)).field(ORVEX_FIELD(Public, m_Hidden))
     .field(ORVEX_FIELD(Public, m_LastReportedDate)).method(ORVEX_METHOD(Public, ToAchievement));
}
ORVEX_REGISTER(GcAchievementDescriptionData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcAchievementDescriptionData") {
    c.field(ORVEX_FIELD(Public, m_Identifier)).field(ORVEX_FIELD(Public, m_Title)).field(ORVEX_FIELD(Public, m_Image))
     .field(ORVEX_FIELD(Public, m_AchievedDescription)).field(ORVEX_FIELD(Public, m_UnachievedDescription))
     .field(ORVEX_FIELD(Public, m_Hidden)).field(ORVEX_FIELD(Public, m_Points))
     .method(ORVEX_METHOD(Public, ToAchievementDescription));
}
ORVEX_REGISTER(GcScoreData, kEngineImage, ORVEX_FILE_ID::kGameCenterNamespace, "GcScoreData") {
    c.field(ORVEX_FIELD(Public, m_Category)).field(ORVEX_FIELD(Public, m_ValueLow)).field(ORVEX_FIELD(Public, m_ValueHigh))
     .field(ORVEX_FIELD(Public, m_Date)).field(ORVEX_FIELD(Public, m_FormattedValue)).field(ORVEX_FIELD(Public, m_PlayerID))
     .field(ORVEX_FIELD(Public, m_Rank)).method(ORVEX_METHOD(Public, ToScore));
}
