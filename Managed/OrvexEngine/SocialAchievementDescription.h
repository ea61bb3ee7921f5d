// What an achievement is, as the platform describes it.
#pragma once
#include "Managed/OrvexEngine/SocialPlatformInterfaces.h"

namespace OrvexEngine::SocialPlatforms {

// Holds both wordings, for before and after the achievement is earned, and leaves the choice to
// the caller, as nothing here records whether it was earned.
class SocialAchievementDescription final : public ScriptObject, public IAchievementDescription {
    ORVEX_SCRIPT_CLASS(SocialAchievementDescription);
public:
    void ctor(const ScriptRef<ScriptString>& id, const ScriptRef<ScriptString>& title, const ScriptRef<Texture2D>& image,
              const ScriptRef<ScriptString>& achievedDescription, const ScriptRef<ScriptString>& unachievedDescription,
              bool hidden, int32_t points);
    ScriptRef<ScriptString> ToString() override;
    // Replaces the reference given to the constructor; a null one simply leaves the description
    // without an image.
    void SetImage(const ScriptRef<Texture2D>& image) { m_Image = image; }
    // Not marked as an override, unlike the other getters, so it is reached through this class.
    ScriptRef<Texture2D> get_image() { return m_Image; }
    ScriptRef<ScriptString> get_id() override { return m_ID; }
    // Changes the ID alone; the texts, image and points stay those of the earlier one.
    void set_id(const ScriptRef<ScriptString>& value) override { m_ID = value; }
    ScriptRef<ScriptString> get_title() override { return m_Title; }
    ScriptRef<ScriptString> get_achievedDescription() override { return m_AchievedDescription; }
    ScriptRef<ScriptString> get_unachievedDescription() override { return m_UnachievedDescription; }
    bool get_hidden() override { return m_Hidden; }
    int32_t get_points() override { return m_Points; }

    ScriptRef<ScriptString> m_Title;
    ScriptRef<Texture2D> m_Image;
    ScriptRef<ScriptString> m_AchievedDescription;
    ScriptRef<ScriptString> m_UnachievedDescription;
    ScriptRef<ScriptString> m_ID;
    // Fixed at construction, as there is no setter.
    bool m_Hidden;
    int32_t m_Points;
};

}  // namespace OrvexEngine::SocialPlatforms
