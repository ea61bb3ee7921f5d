// The records in which the native side hands Game Center results over, and their conversions
// into the social-platform classes. References are pointer-wide on this machine.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {
// Only named as ScriptRef results here; the source file includes the full classes to construct
// them.
class SocialAchievement;
class SocialAchievementDescription;
class SocialScore;
class SocialUserProfile;
}

namespace OrvexEngine::SocialPlatforms::GameCenter {

// With 8-byte references the fields take 8 + 8 + 4 bytes, then 4 of padding so that image is
// aligned, then 8: 32 in all.
struct GcUserProfileData {
    ScriptRef<ScriptString> userName;
    ScriptRef<ScriptString> userID;
    int32_t isFriend;
    ScriptRef<Texture2D> image;
    ScriptRef<SocialUserProfile> ToUserProfile() const;
};

struct GcAchievementData {
    ScriptRef<ScriptString> m_Identifier;
    double m_PercentCompleted;
    int32_t m_Completed;
    int32_t m_Hidden;
    // Whole seconds since 1970, turned into a date by DateFromSeconds.
    int32_t m_LastReportedDate;
    ScriptRef<SocialAchievement> ToAchievement() const;
};

struct GcAchievementDescriptionData {
    ScriptRef<ScriptString> m_Identifier;
    ScriptRef<ScriptString> m_Title;
    ScriptRef<Texture2D> m_Image;
    ScriptRef<ScriptString> m_AchievedDescription;
    ScriptRef<ScriptString> m_UnachievedDescription;
    int32_t m_Hidden;
    int32_t m_Points;
    ScriptRef<SocialAchievementDescription> ToAchievementDescription() const;
};

struct GcScoreData {
    ScriptRef<ScriptString> m_Category;
    // Lower 32 bits of the score. A negative number here only means that bit 31 is set; the sign
    // of the whole score lies in m_ValueHigh.
    int32_t m_ValueLow;
    int32_t m_ValueHigh;
    int32_t m_Date;
    ScriptRef<ScriptString> m_FormattedValue;
    ScriptRef<ScriptString> m_PlayerID;
    int32_t m_Rank;
    ScriptRef<SocialScore> ToScore() const;
};

// On a 64-bit build a field added or widened beyond the padding stops compilation. Only total
// sizes are compared, so swapping two fields of equal width would pass unnoticed.
static_assert(sizeof(void*) != 8 || (sizeof(GcUserProfileData) == 32 && sizeof(GcAchievementData) == 32 &&
                                     sizeof(GcAchievementDescriptionData) == 48 && sizeof(GcScoreData) == 48),
              "the records widen only their references");

// Seconds since 1970-01-01 00:00:00.
System::DateTime DateFromSeconds(int32_t seconds);

}  // namespace OrvexEngine::SocialPlatforms::GameCenter
