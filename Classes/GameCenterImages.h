// Textures for Game Center pictures: player photos, achievement images and the blank image
// that stands in when there is none. Main thread only.
#pragma once

class Texture2D;
struct GameCenterImage;

// 76 x 76, 32-bit ARGB, one image, no mipmaps.
Texture2D* CreateGameCenterBlankImage();
// A texture of the picture's size in the same format, loaded from the picture encoded as PNG;
// a picture without pixels gives the blank image.
Texture2D* CreateGameCenterImageTexture(const GameCenterImage& image);
