/*
 * Stores the descriptive data of one achievement, with its texts, image, points and hidden flag,
 * and makes it readable to scripts. A single constructor fills everything at once. After that the
 * class offers changes only to the ID and the image, so the image can be supplied later than the
 * texts.
 */
#include "Managed/OrvexEngine/SocialAchievementDescription.h"

#include "Managed/OrvexEngine/SocialTextForms.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine::SocialPlatforms {

// There is no default constructor, so a caller has to give all seven values. They are stored as
// passed, with no check for null or for negative points.
void SocialAchievementDescription::ctor(const ScriptRef<ScriptString>& id, const ScriptRef<ScriptString>& title,
                                        const ScriptRef<Texture2D>& image, const ScriptRef<ScriptString>& achievedDescription,
                                        const ScriptRef<ScriptString>& unachievedDescription, bool hidden, int32_t points) {
    m_ID = id;
    m_Title = title;
    m_Image = image;
    m_AchievedDescription = achievedDescription;
    m_UnachievedDescription = unachievedDescription;
    m_Hidden = hidden;
    m_Points = points;
}

// The image is left out, having no text form here, and points come before hidden, unlike the
// constructor's order. Code that reads this text by position depends on that order.
ScriptRef<ScriptString> SocialAchievementDescription::ToString() {
    return JoinSocialText({Text(m_ID), Text(m_Title), Text(m_AchievedDescription), Text(m_UnachievedDescription),
                           Text(m_Points), Text(m_Hidden)});
}

}  // namespace OrvexEngine::SocialPlatforms

// The constructor's names are listed in the order of its parameters, so the two have to change
// together. The image property has no setter; scripts replace the image through SetImage.
ORVEX_REGISTER(OrvexEngine::SocialPlatforms::SocialAchievementDescription, kEngineImage, "OrvexEngine.SocialPlatforms",
               "SocialAchievementDescription") {
    using namespace OrvexEngine::SocialPlatforms;
    c.implements<IAchievementDescription>()
     .field(ORVEX_FIELD(Private, m_Title)).field(ORVEX_FIELD(Private, m_Image))
     .field(ORVEX_FIELD(Private, m_AchievedDescription)).field(ORVEX_FIELD(Private, m_UnachievedDescription))
     .field(ORVEX_FIELD(Private, m_ID)).field(ORVEX_FIELD(Private, m_Hidden)).field(ORVEX_FIELD(Private, m_Points))
     .ctor(ORVEX_METHOD(Public, ctor), {"id", "title", "image", "achievedDescription", "unachievedDescription", "hidden", "points"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, SetImage), {"image"})
     .property("image", ORVEX_METHOD(Public, get_image), kNoAccessor)
     .property("id", ORVEX_METHOD(Public, get_id), ORVEX_METHOD(Public, set_id))
     .property("title", ORVEX_METHOD(Public, get_title), kNoAccessor)
     .property("achievedDescription", ORVEX_METHOD(Public, get_achievedDescription), kNoAccessor)
     .property("unachievedDescription", ORVEX_METHOD(Public, get_unachievedDescription), kNoAccessor)
     .property("hidden", ORVEX_METHOD(Public, get_hidden), kNoAccessor)
     .property("points", ORVEX_METHOD(Public, get_points), kNoAccessor);
}
