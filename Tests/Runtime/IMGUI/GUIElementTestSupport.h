// Screen GUI elements on the device of the GfxDevice tests: the builtin GUI texture shaders and a
// default font with its material where the builtin resources would hold them, cameras with a GUI
// layer, textures and elements, all let go after each test.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector3.h"

class Camera;
class GameObject;
class GUILayer;
class GUIText;
class GUITexture;
class Texture2D;

namespace OrvexTest {

class GUIElementScene {
public:
    // Starts the shader assets and the builtin GUI resources once; the window is 64 x 64.
    GUIElementScene();
    ~GUIElementScene();
    GUIElementScene(const GUIElementScene&) = delete;
    GUIElementScene& operator=(const GUIElementScene&) = delete;

    // A camera over the back buffer, cleared to black, with a GUI layer.
    Camera& MakeCamera();
    GUILayer& LayerOf(Camera& camera);
    // A texture element at a viewport position (z its depth) with a viewport size and a pixel inset.
    GUITexture& MakeTexture(const Vector3f& position, const Vector3f& scale, const Rectf& inset, Texture2D* texture,
                            int layer = 0);
    GUIText& MakeText(const Vector3f& position);
    // A texture of `width` x `height` whose texel (x, y) has colour(x, y); point filtered, clamped.
    template <class Colour>
    Texture2D& MakePixels(int width, int height, Colour colour, bool mipMaps = false) {
        std::vector<ColorRGBAf> texels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texels.push_back(colour(x, y));
        return UploadPixels(width, height, texels, mipMaps);
    }
    // Renders every camera into the back buffer.
    void RenderFrame();

private:
    Texture2D& UploadPixels(int width, int height, const std::vector<ColorRGBAf>& texels, bool mipMaps);

    std::vector<int> m_Objects;
};

}  // namespace OrvexTest
