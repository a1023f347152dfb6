#pragma once
// Paints the engine's draw list into the window: clears fill, sprites are textured (or
// flat rectangles without a sprite), texts are set in their rectangles, all tinted by
// the item's colour and alpha. A frame that shows exactly what the last one showed is
// not painted again; where what it is painted into keeps the last frame's pixels (a
// texture, a software window, a page's canvas), only what changed is painted again and
// shown (RepaintArea). Screenshots read the last frame's pixels back.
//
// The frame has the game's screen size. In a window of another size it is painted into a
// texture of its own and shown scaled to fit (WindowFit), on a quiet letterbox; when the
// window only changes its size the frame is shown again without being painted again. A
// window that shows its frames itself (a web page's canvas) takes the frame, painted into
// its own pixels or into a texture, from Show.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/sdl/pictures/BackgroundTasks.h"
#include "engine/sdl/pictures/SpriteTextures.h"
#include "engine/sdl/render/PixelArea.h"
#include "engine/sdl/render/RepaintArea.h"
#include "engine/sdl/render/TextTextures.h"

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace eng::sdl {

class Window;

class FrameRenderer {
public:
    // The window must outlive the renderer. Rasterized pictures are cached in
    // `pictureCacheFolder` across runs (empty: not cached).
    explicit FrameRenderer(
        Window& window, std::string fontFile = kDefaultFontFile, std::string pictureCacheFolder = {});
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Paints and presents `items`. Returns false when the frame equals the last one and
    // nothing was painted (it is still shown again when the window changed its size).
    bool Present(const std::vector<DrawItem>& items);
    // Makes the new pictures of `items` before they are presented, a drawing step at a
    // time where no helper thread draws them (a page's one thread), until `seconds` have
    // passed: true once all are made, so that Present finds them; false to be called
    // again with the same items. With helper threads it makes them all at once.
    bool PrepareWithin(const std::vector<DrawItem>& items, double seconds);
    // Of the pictures PrepareWithin is making, the share of their drawing steps done.
    double ShareMade() const { return m_sprites.ShareMade(); }
    // The window's contents were lost (uncovered, shown again): the next Present shows the frame.
    void Expose() { m_exposed = true; }
    // Of the last frame painted: how long making its new pictures and texts took, and
    // painting and presenting it (for the benchmarks' first-frame profile).
    struct PresentTimes {
        std::int64_t prepareNs = 0, paintNs = 0;
    };
    const PresentTimes& LastPresentTimes() const { return m_times; }
    // Writes the last frame presented as a PNG file; throws SdlError when it cannot.
    void SaveScreenshot(const std::string& file);

private:
    // A draw item with its own copies of what it points at, so that the last frame can
    // be compared and painted again after the scene has changed.
    struct Item {
        DrawItem::Kind kind;
        Rect screen;
        Vec2 pictureSize;  // what its picture or text is made at; painted scaled to `screen`
        float rotation;
        Color color;
        bool hasSprite;
        std::string file;  // of the sprite
        std::string text;
        float fontSize;
        TextAlign align;
        friend bool operator==(const Item&, const Item&) = default;
    };
    struct Frame {
        std::vector<Item> items;
        int width = 0, height = 0;
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    // `items` as a frame of the window's size.
    void Take(const std::vector<DrawItem>& items, Frame& frame) const;
    // Makes the textures of the frame's new pictures together, on several threads, and
    // meanwhile sets its new texts on another.
    void Prepare(const Frame& frame);
    // Paints `area` of the frame (all of it where none is given) into the frame's own
    // texture when the window is of another size, else into the window.
    void Paint(const Frame& frame, std::optional<PixelArea> area = std::nullopt);
    SDL_Texture* FrameTexture(const Frame& frame);
    // Puts the painted frame on the window, fitted into it, and presents it; a window that
    // shows its frames itself takes only `changed` anew.
    void Show(std::optional<PixelArea> changed = std::nullopt);
    // Whether what `frame` is painted into still holds `last`, the frame painted before.
    bool HoldsLast(const Frame& frame, const Frame& last) const;
    // Whether two items placed alike (ItemPlace) paint the same pixels: equal, or the same
    // picture unturned and tinted the same to the channel. An unturned picture goes on whole
    // pixels, so that a motion of less than a pixel paints nothing new.
    static bool PaintsAlike(const Item& a, const Item& b);
    // Where the walked frame's items put their pixels, into m_places.
    void Place(const Frame& frame);
    ItemPlace PlaceOf(const Frame& frame, size_t k);
    // Walks the frame from the top down, by the one rule of what is hidden: an item wholly
    // inside an opaque picture above it, unturned at full alpha, or a clear of the whole
    // frame. Marks the hidden items, which are not painted, and finds the textures of the
    // others; puts into m_requests the pictures that may show, made or not. Returns
    // whether every picture that may show is made; while some are not, what they might
    // hide is not known yet, and is left out of m_requests.
    bool FindShown(const Frame& frame);
    // One item of that walk, the `k`th; false while its picture, or one above it that
    // might hide it, is not made.
    bool WalkItem(const Frame& frame, size_t k);
    // Whether a sprite shows at all: not transparent, and of some size on the screen.
    static bool Shows(const Item& sprite);
    // The size a sprite's picture is made at, rounded to pixels.
    static std::pair<int, int> PictureSizeOf(const Item& sprite);
    // A sprite's texture if it is made (a flat rectangle's is the white one).
    std::optional<SpriteTexture> MadeOf(const Item& sprite, const Frame& frame);
    // The part of a sprite's picture to make: what lies on the frame of a picture that
    // reaches past it on two opposite sides (a backdrop with a bleed), unturned at its
    // own pixel size; else the whole picture. Only such pictures are cut, since one that
    // moves across an edge would be a new cut each frame.
    static PictureCut CutOf(const Item& sprite, const Frame& frame);
    // Of the area `within` only, where one is given.
    void PaintSprite(const Item& item, const SpriteTexture& picture, const std::optional<PixelArea>& within);
    void PaintText(const Item& item);
    // Where PaintSprite puts a picture: unturned, on whole pixels; turned, as SDL is given it.
    static SDL_Rect UnturnedPlace(const Item& item, const SpriteTexture& picture);
    static SDL_FRect TurnedPlace(const Item& item, const SpriteTexture& picture);
    // Where PaintText sets a text's texture.
    static SDL_FRect TextPlace(const Item& item, const TextTexture& text);

    Window& m_window;
    BackgroundTasks m_helpers{SpriteTextures::HelpersWanted()};  // before what uses them
    SpriteTextures m_sprites;
    TextTextures m_texts;
    Frame m_last, m_next;
    Frame m_ahead;                          // of PrepareWithin
    SDL_Texture* m_frameTexture = nullptr;  // while the window is of another size
    int m_textureWidth = 0, m_textureHeight = 0;
    int m_shownWidth = 0, m_shownHeight = 0;  // the window's size when last shown
    bool m_exposed = false;
    std::vector<SpriteTextures::Request> m_requests;
    std::vector<TextTextures::Request> m_textRequests;
    // Of the last frame walked, by item: hidden or not, and the sprites' textures.
    std::vector<bool> m_hidden;
    std::vector<SpriteTexture> m_pictures;
    bool m_covered = false;  // a cover takes the whole frame
    // Where the items of the frame painted last, and of the one being painted, put their pixels.
    std::vector<ItemPlace> m_lastPlaces, m_places;
    bool m_paintedDirectly = false;  // the last frame painted went straight into the window
    static PixelArea Bounds(const Item& item);
    // Whether an item hides what lies wholly inside `area`, its bounds, when its picture
    // is `picture`: a full-screen clear, or an opaque picture unturned at full alpha; and
    // whether it might, its picture unknown.
    static bool Covers(const Item& item, const PixelArea& area, const PixelArea& screen, const SpriteTexture& picture);
    static bool MayCover(const Item& item);
    std::vector<PixelArea> m_covers, m_maybeCovers;
    bool m_painted = false;
    PresentTimes m_times;
};

}  // namespace eng::sdl
