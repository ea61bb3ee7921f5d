// The pictures of distant trees: every tree render prototype, seen from the current camera's pitch
// and yaw, rendered side by side into one texture row, again whenever the camera turned by 0.1
// degree or more.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Objects/PPtr.h"

class Camera;
class RenderTexture;
class TreeCatalog;
struct TreeRenderPrototype;

struct ImposterAngleFactors {
    float a;
    float b;
};

class TreeImposters {
public:
    // Texture height in pixels, and the width of a prototype of aspect 1.
    static constexpr int kSlotHeight = 256;
    static constexpr int kMaximumWidth = 2048;

    explicit TreeImposters(TreeCatalog& catalog);
    ~TreeImposters();
    TreeImposters(const TreeImposters&) = delete;
    TreeImposters& operator=(const TreeImposters&) = delete;

    // Renders again when needed; true when the texture object was replaced.
    bool UpdateImposters(const Camera& camera);
    ImposterAngleFactors GetImposterAngleFactors() const { return ComputeAngleFactors(m_LastPitch); }

    bool IsEnabled() const { return m_Enabled; }
    const std::vector<Rectf>& GetRectangles() const { return m_Rectangles; }
    RenderTexture* GetTexture() const;
    Camera* GetCamera() const;
    const Matrix4x4f& GetImposterViewMatrix() const { return m_ViewMatrix; }

    // The texture width for prototypes of these aspects (the nearer power of two, ties going up, at
    // most 2048) and each one's rectangle in it.
    static int LayOut(const std::vector<float>& aspects, std::vector<Rectf>& rectangles);
    static ImposterAngleFactors ComputeAngleFactors(float pitch);

private:
    static RenderTexture* CreateImposterTexture(int width, int height);
    void RenderImposter(Camera& imposterCamera, const Rectf& rect, const TreeRenderPrototype& prototype);

    TreeCatalog& m_Catalog;
    std::vector<Rectf> m_Rectangles;
    // Held by ID, so whatever destroys objects first cannot leave them dangling.
    PPtr<Camera> m_Camera;
    PPtr<RenderTexture> m_Texture;
    bool m_Enabled = false;
    bool m_TextureLinear = false;
    float m_LastPitch;
    float m_LastYaw;
    Matrix4x4f m_ViewMatrix;
};
