#include "engine/sdl/render/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <latch>
#include <memory>
#include <utility>

#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/window/Window.h"

namespace eng::sdl {
namespace {
// The letterbox around a frame fitted into a larger window: the plum of the outlines, darkened.
constexpr Uint8 kLetterbox[3] = {0x2E, 0x26, 0x36};

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// Where along the free space an alignment puts a text: 0 start, 0.5 middle, 1 end.
float HorizontalShare(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft: return 0.0f;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight: return 1.0f;
        default: return 0.5f;
    }
}
float VerticalShare(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight: return 0.0f;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight: return 1.0f;
        default: return 0.5f;
    }
}
}  // namespace

FrameRenderer::FrameRenderer(Window& window, std::string fontFile, std::string pictureCacheFolder)
    : m_window(window), m_sprites(window.Renderer(), m_helpers, PictureCache(std::move(pictureCacheFolder))),
      m_texts(window.Renderer(), std::move(fontFile)) {}

FrameRenderer::~FrameRenderer() {
    if (m_frameTexture) SDL_DestroyTexture(m_frameTexture);
}

void FrameRenderer::Take(const std::vector<DrawItem>& items, Frame& frame) const {
    // Items are overwritten in place, so that their strings keep their buffers: a frame
    // like the one two frames ago copies its texts and file names without allocating.
    frame.items.resize(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        const DrawItem& d = items[k];
        Item& i = frame.items[k];
        i.kind = d.kind;
        i.screen = d.screen;
        i.pictureSize = d.pictureSize == Vec2{} ? Vec2{d.screen.width, d.screen.height} : d.pictureSize;
        i.rotation = d.rotation;
        i.color = d.color;
        i.hasSprite = d.sprite != nullptr;
        i.fontSize = d.fontSize;
        i.align = d.align;
        if (d.kind == DrawItem::Kind::Text && d.text) i.text.assign(*d.text);
        else i.text.clear();
        if (d.kind != DrawItem::Kind::Text && d.sprite) i.file.assign(d.sprite->FilePath());
        else i.file.clear();
    }
    frame.width = m_window.Width();
    frame.height = m_window.Height();
}

bool FrameRenderer::Present(const std::vector<DrawItem>& items) {
    Take(items, m_next);
    if (m_painted && m_next == m_last) {
        int w = 0, h = 0;
        m_window.OutputSize(w, h);
        if (!m_exposed && w == m_shownWidth && h == m_shownHeight) return false;
        // Only the window changed: the frame is shown again as it was painted, where it
        // has a texture of its own; painted again where it was painted into the window.
        if (!m_frameTexture || m_window.Fit().Identity()) Paint(m_last);
        Show();
        return false;
    }
    std::swap(m_last, m_next);
    auto start = std::chrono::steady_clock::now();
    Prepare(m_last);
    auto prepared = std::chrono::steady_clock::now();
    Place(m_last);
    std::optional<PixelArea> changed;
    if (HoldsLast(m_last, m_next))
        changed = RepaintArea(m_lastPlaces, m_places,
            [&](size_t k, size_t j) { return PaintsAlike(m_next.items[k], m_last.items[j]); },
            {0, 0, m_last.width, m_last.height});
    Paint(m_last, changed);
    Show(changed);
    std::swap(m_lastPlaces, m_places);
    m_times = {std::chrono::nanoseconds(prepared - start).count(),
        std::chrono::nanoseconds(std::chrono::steady_clock::now() - prepared).count()};
    m_painted = true;
    m_sprites.EndFrame();
    m_texts.EndFrame();
    return true;
}

void FrameRenderer::Prepare(const Frame& frame) {
    m_textRequests.clear();
    for (const Item& item : frame.items)
        if (item.kind == DrawItem::Kind::Text && item.color.a > 0)
            m_textRequests.push_back({&item.text, static_cast<int>(std::lround(item.fontSize)),
                static_cast<int>(std::lround(item.pictureSize.x)), item.align});
    bool newTexts = m_texts.AnyNew(m_textRequests);
    std::latch textsSet(newTexts ? 1 : 0);
    AwaitOnExit awaitTexts(textsSet);
    if (newTexts)
        m_helpers.Post([&] {
            m_texts.Render(m_textRequests);
            textsSet.count_down();
        });
    // In rounds, so that a picture an opaque one hides is never made: each round makes
    // what may show, and what a picture not made yet might hide waits for the next. The
    // top picture not made of each round never waits, so every round makes at least one;
    // the walk that finds them all made is the one painted.
    for (size_t round = 0; round <= frame.items.size(); ++round) {
        const bool allMade = FindShown(frame);
        m_sprites.Prepare(m_requests);  // made or not, those asked for count as used
        if (allMade) break;
    }
}

bool FrameRenderer::PrepareWithin(const std::vector<DrawItem>& items, double seconds) {
    Take(items, m_ahead);
    const auto end = std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    bool made = true;
    // In rounds, as Prepare makes them.
    for (size_t round = 0; round <= m_ahead.items.size(); ++round) {
        const bool allMade = FindShown(m_ahead);
        if (!m_sprites.PrepareWithin(m_requests, end)) {
            made = false;
            break;
        }
        if (allMade) break;
    }
    // The walk of the frame last painted, which showing it again without a Prepare uses.
    if (m_painted) FindShown(m_last);
    return made;
}

std::pair<int, int> FrameRenderer::PictureSizeOf(const Item& sprite) {
    return {int(std::lround(sprite.pictureSize.x)), int(std::lround(sprite.pictureSize.y))};
}

bool FrameRenderer::FindShown(const Frame& frame) {
    m_requests.clear();
    m_covers.clear();
    m_maybeCovers.clear();
    m_hidden.assign(frame.items.size(), false);
    m_pictures.assign(frame.items.size(), SpriteTexture{});
    m_covered = false;
    bool allMade = true;
    for (size_t k = frame.items.size(); k-- > 0;) allMade = WalkItem(frame, k) && allMade;
    return allMade;
}

bool FrameRenderer::WalkItem(const Frame& frame, size_t k) {
    const Item& item = frame.items[k];
    // Texts are never hidden, as they may spill out of their rectangles.
    if (item.kind == DrawItem::Kind::Text) return true;
    if (item.kind == DrawItem::Kind::Sprite && !Shows(item)) {
        // A picture that motion has shrunk to nothing is made all the same, so that it
        // shows without a wait when it grows; it has no texture of this frame, so it is
        // not painted.
        const auto [width, height] = PictureSizeOf(item);
        if (item.hasSprite && item.color.a > 0 && width > 0 && height > 0)
            m_requests.push_back({&item.file, width, height});
        return true;
    }
    const PixelArea area = Bounds(item), screen{0, 0, frame.width, frame.height};
    auto inside = [&](const std::vector<PixelArea>& covers) {
        return std::any_of(covers.begin(), covers.end(), [&](const PixelArea& c) { return c.Contains(area); });
    };
    if (inside(m_covers)) {
        m_hidden[k] = true;
        return true;
    }
    std::optional<SpriteTexture> made = SpriteTexture{};
    if (item.kind == DrawItem::Kind::Sprite) {
        // Under a picture not made yet it is hidden or not once that is made, and not asked
        // for meanwhile; what a picture not made yet hides is not known either.
        made = inside(m_maybeCovers) ? std::nullopt : MadeOf(item, frame);
        if (!made) {
            if (MayCover(item)) m_maybeCovers.push_back(area);
            return false;
        }
        m_pictures[k] = *made;
    }
    if (Covers(item, area, screen, *made)) {
        m_covers.push_back(area);
        m_covered = m_covered || area.Contains(screen);
    }
    return true;
}

std::optional<SpriteTexture> FrameRenderer::MadeOf(const Item& sprite, const Frame& frame) {
    if (!sprite.hasSprite) return SpriteTexture::Of(m_sprites.White(), 1, 1, {0, 0, 1, 1, true});
    const auto [width, height] = PictureSizeOf(sprite);
    if (width <= 0 || height <= 0) return SpriteTexture{};
    const PictureCut cut = CutOf(sprite, frame);
    m_requests.push_back({&sprite.file, width, height, cut});
    return m_sprites.Made(sprite.file, width, height, cut);
}

bool FrameRenderer::MayCover(const Item& item) {
    return item.kind == DrawItem::Kind::Sprite && Shows(item) && item.rotation == 0 && Channel(item.color.a) == 255;
}

bool FrameRenderer::Covers(
    const Item& item, const PixelArea& area, const PixelArea& screen, const SpriteTexture& picture) {
    if (item.kind == DrawItem::Kind::Clear) return area.Contains(screen);
    return MayCover(item) && picture.opaque;
}

SDL_Texture* FrameRenderer::FrameTexture(const Frame& frame) {
    if (m_window.PaintsFrameDirectly(frame.width, frame.height)) return nullptr;
    if (m_frameTexture && m_textureWidth == frame.width && m_textureHeight == frame.height) return m_frameTexture;
    if (m_frameTexture) SDL_DestroyTexture(m_frameTexture);
    m_frameTexture = SDL_CreateTexture(
        m_window.Renderer(), m_window.FrameFormat(), SDL_TEXTUREACCESS_TARGET, frame.width, frame.height);
    m_textureWidth = frame.width;
    m_textureHeight = frame.height;
    if (m_frameTexture) SDL_SetTextureBlendMode(m_frameTexture, SDL_BLENDMODE_NONE);
    return m_frameTexture;
}

bool FrameRenderer::HoldsLast(const Frame& frame, const Frame& last) const {
    if (!m_painted || m_exposed || frame.width != last.width || frame.height != last.height) return false;
    int w = 0, h = 0;
    m_window.OutputSize(w, h);
    if (w != m_shownWidth || h != m_shownHeight) return false;
    const bool directly = m_window.PaintsFrameDirectly(frame.width, frame.height);
    if (directly != m_paintedDirectly) return false;
    // The frame's own texture keeps its pixels, as do a software window and a page's
    // canvas; a window on the GPU may be given a new buffer for each frame.
    return !directly || m_window.ShowsFramesItself() || !m_window.Accelerated();
}

bool FrameRenderer::PaintsAlike(const Item& a, const Item& b) {
    if (a == b) return true;
    auto channels = [](Color c) { return std::array{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; };
    return a.kind == DrawItem::Kind::Sprite && b.kind == DrawItem::Kind::Sprite && a.rotation == 0 && b.rotation == 0 &&
        a.hasSprite == b.hasSprite && a.file == b.file && PictureSizeOf(a) == PictureSizeOf(b) &&
        channels(a.color) == channels(b.color);
}

void FrameRenderer::Place(const Frame& frame) {
    m_places.resize(frame.items.size());
    for (size_t k = 0; k < frame.items.size(); ++k) m_places[k] = PlaceOf(frame, k);
}

namespace {
// The whole pixels a picture placed at `at` may touch, turned by `degrees` about `centre`
// (as PaintSprite and PaintText turn it): a pixel more on each side than the box around its
// corners, for SDL's rounding.
PixelArea Around(const SDL_FRect& at, float degrees, Vec2 centre) {
    const double a = double(degrees) * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto& [x, y] :
        {std::pair{at.x, at.y}, {at.x + at.w, at.y}, {at.x, at.y + at.h}, {at.x + at.w, at.y + at.h}}) {
        const double dx = x - centre.x, dy = y - centre.y;
        const double tx = centre.x + dx * c + dy * s, ty = centre.y - dx * s + dy * c;
        left = std::min(left, tx);
        top = std::min(top, ty);
        right = std::max(right, tx);
        bottom = std::max(bottom, ty);
    }
    return {int(std::floor(left)) - 1, int(std::floor(top)) - 1, int(std::ceil(right)) + 1, int(std::ceil(bottom)) + 1};
}
}  // namespace

ItemPlace FrameRenderer::PlaceOf(const Frame& frame, size_t k) {
    if (m_hidden[k]) return {};
    const Item& item = frame.items[k];
    switch (item.kind) {
        case DrawItem::Kind::Clear:
            if (item.screen.width <= 0 || item.screen.height <= 0) return {{0, 0, frame.width, frame.height}};
            return {{int(std::floor(item.screen.x)), int(std::floor(item.screen.y)),
                int(std::ceil(item.screen.x + item.screen.width)), int(std::ceil(item.screen.y + item.screen.height))}};
        case DrawItem::Kind::Sprite: {
            const SpriteTexture& picture = m_pictures[k];
            if (!picture.texture) return {};
            if (item.rotation != 0)
                return {Around(TurnedPlace(item, picture), item.rotation, item.screen.Center()), true};
            const SDL_Rect at = UnturnedPlace(item, picture);
            // Copied pixel for pixel, or a flat rectangle of one colour: the same pixels clipped.
            const bool scaled = item.hasSprite && (at.w != picture.width || at.h != picture.height);
            return {{at.x, at.y, at.x + at.w, at.y + at.h}, scaled};
        }
        case DrawItem::Kind::Text: {
            if (item.color.a <= 0 || item.text.empty()) return {};
            const TextTexture t = m_texts.Get(item.text, static_cast<int>(std::lround(item.fontSize)),
                static_cast<int>(std::lround(item.pictureSize.x)), item.align);
            if (!t.texture) return {};
            return {Around(TextPlace(item, t), item.rotation, item.screen.Center()), true};
        }
    }
    return {};
}

void FrameRenderer::Show(std::optional<PixelArea> changed) {
    SDL_Renderer* r = m_window.Renderer();
    WindowFit fit = m_window.Fit();
    m_window.OutputSize(m_shownWidth, m_shownHeight);
    m_exposed = false;
    if (m_window.ShowsFramesItself()) {
        const PixelArea a = changed.value_or(PixelArea{0, 0, m_last.width, m_last.height});
        m_window.ShowFrame(m_frameTexture, {a.left, a.top, a.Width(), a.Height()});
        return;
    }
    SDL_SetRenderTarget(r, nullptr);
    if (!fit.Identity() && m_frameTexture) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, kLetterbox[0], kLetterbox[1], kLetterbox[2], 255);
        SDL_RenderClear(r);
        const PixelRect& at = fit.Frame();
        SDL_Rect dst{at.x, at.y, at.width, at.height};
        SDL_RenderCopy(r, m_frameTexture, nullptr, &dst);
    }
    SDL_RenderPresent(r);
}

void FrameRenderer::Paint(const Frame& frame, std::optional<PixelArea> area) {
    SDL_Renderer* r = m_window.Renderer();
    SDL_Texture* target = FrameTexture(frame);
    SDL_SetRenderTarget(r, target);
    m_paintedDirectly = target == nullptr;
    // Painted into the window, which no texture is kept for.
    if (!target && m_frameTexture) {
        SDL_DestroyTexture(m_frameTexture);
        m_frameTexture = nullptr;
    }
    if (area && area->Empty()) return;
    // Clipped to the area; a clear would ignore the clip, so the area is filled instead.
    const SDL_Rect clip = area ? SDL_Rect{area->left, area->top, area->Width(), area->Height()} : SDL_Rect{};
    if (area) SDL_RenderSetClipRect(r, &clip);
    auto clearAll = [&] { area ? SDL_RenderFillRect(r, &clip) : SDL_RenderClear(r); };
    // The walk of the frame found what is hidden, and the textures of the rest.
    if (!m_covered) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        clearAll();
    }
    for (size_t k = 0; k < frame.items.size(); ++k) {
        if (m_hidden[k]) continue;
        const Item& item = frame.items[k];
        switch (item.kind) {
            case DrawItem::Kind::Clear: {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), 255);
                SDL_FRect at{item.screen.x, item.screen.y, item.screen.width, item.screen.height};
                if (at.w > 0 && at.h > 0) SDL_RenderFillRectF(r, &at);
                else clearAll();
                break;
            }
            case DrawItem::Kind::Sprite: PaintSprite(item, m_pictures[k], area); break;
            case DrawItem::Kind::Text: PaintText(item); break;
        }
    }
    if (area) SDL_RenderSetClipRect(r, nullptr);
}

PixelArea FrameRenderer::Bounds(const Item& item) {
    const Rect& s = item.screen;
    if (item.kind == DrawItem::Kind::Clear && (s.width <= 0 || s.height <= 0))
        return {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    if (item.rotation == 0) {
        // Where PaintSprite puts an unturned picture, on whole pixels.
        int x = int(std::lround(s.x)), y = int(std::lround(s.y));
        return {x, y, x + int(std::lround(s.width)), y + int(std::lround(s.height))};
    }
    // A turned picture: the box around it, a pixel wider on each side.
    double a = double(item.rotation) * M_PI / 180.0;
    double hw = (std::abs(s.width * std::cos(a)) + std::abs(s.height * std::sin(a))) / 2;
    double hh = (std::abs(s.width * std::sin(a)) + std::abs(s.height * std::cos(a))) / 2;
    Vec2 c = s.Center();
    return {int(std::floor(c.x - hw)) - 1, int(std::floor(c.y - hh)) - 1, int(std::ceil(c.x + hw)) + 1,
        int(std::ceil(c.y + hh)) + 1};
}

bool FrameRenderer::Shows(const Item& item) {
    return item.color.a > 0 && item.screen.width > 0 && item.screen.height > 0;
}

PictureCut FrameRenderer::CutOf(const Item& item, const Frame& frame) {
    if (item.rotation != 0) return {};
    const auto [width, height] = PictureSizeOf(item);
    // Copied pixel for pixel (PaintSprite): a cut of a scaled copy could sample otherwise.
    if (width != int(std::lround(item.screen.width)) || height != int(std::lround(item.screen.height))) return {};
    const PixelArea at = Bounds(item);
    const bool wider = at.left < 0 && at.right > frame.width, taller = at.top < 0 && at.bottom > frame.height;
    if (!wider && !taller) return {};
    const int left = std::max(0, -at.left), top = std::max(0, -at.top);
    const int right = std::min(width, frame.width - at.left), bottom = std::min(height, frame.height - at.top);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void FrameRenderer::PaintSprite(
    const Item& item, const SpriteTexture& picture, const std::optional<PixelArea>& within) {
    SDL_Texture* t = picture.texture;
    if (!t) return;
    Tint(t, item.color);
    if (item.rotation == 0) {
        // An opaque picture without blending, which gives the same pixels far cheaper.
        SDL_SetTextureBlendMode(
            t, picture.opaque && Channel(item.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect dst = UnturnedPlace(item, picture);
        // A flat rectangle is its one pixel stretched: SDL would clip the stretch by
        // rounding, so it is given only what lies in the area, which is the same colour.
        if (within && !item.hasSprite) {
            const PixelArea in = PixelArea{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h}.Within(*within);
            if (in.Empty()) return;
            dst = {in.left, in.top, in.Width(), in.Height()};
        }
        SDL_RenderCopy(m_window.Renderer(), t, nullptr, &dst);
        return;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_FRect dst = TurnedPlace(item, picture);
    // The engine turns counter-clockwise, SDL clockwise, both about the item's centre.
    Vec2 c = item.screen.Center();
    SDL_FPoint centre{c.x - dst.x, c.y - dst.y};
    SDL_RenderCopyExF(m_window.Renderer(), t, nullptr, &dst, -item.rotation, &centre, SDL_FLIP_NONE);
}

// The texture holds only the visible part of the picture: it goes where that part lies in
// the item's rectangle.
SDL_Rect FrameRenderer::UnturnedPlace(const Item& item, const SpriteTexture& picture) {
    // On whole pixels, so that a texture of the drawn size is copied without scaling.
    int x = int(std::lround(item.screen.x)), y = int(std::lround(item.screen.y));
    double sx = std::lround(item.screen.width) / double(picture.pictureWidth);
    double sy = std::lround(item.screen.height) / double(picture.pictureHeight);
    int left = x + int(std::lround(picture.left * sx)), top = y + int(std::lround(picture.top * sy));
    return {left, top, x + int(std::lround((picture.left + picture.width) * sx)) - left,
        y + int(std::lround((picture.top + picture.height) * sy)) - top};
}

SDL_FRect FrameRenderer::TurnedPlace(const Item& item, const SpriteTexture& picture) {
    double sx = item.screen.width / picture.pictureWidth, sy = item.screen.height / picture.pictureHeight;
    return {item.screen.x + float(picture.left * sx), item.screen.y + float(picture.top * sy),
        float(picture.width * sx), float(picture.height * sy)};
}

void FrameRenderer::PaintText(const Item& item) {
    if (item.color.a <= 0 || item.text.empty()) return;
    TextTexture t = m_texts.Get(item.text, static_cast<int>(std::lround(item.fontSize)),
        static_cast<int>(std::lround(item.pictureSize.x)), item.align);
    if (!t.texture) return;
    Tint(t.texture, item.color);
    const SDL_FRect dst = TextPlace(item, t);
    // Turned about the centre of its rectangle, like the sprite next to it.
    Vec2 c = item.screen.Center();
    SDL_FPoint centre{c.x - dst.x, c.y - dst.y};
    SDL_RenderCopyExF(m_window.Renderer(), t.texture, nullptr, &dst, -item.rotation, &centre, SDL_FLIP_NONE);
}

SDL_FRect FrameRenderer::TextPlace(const Item& item, const TextTexture& text) {
    // Set at the size of its rectangle at rest; motion scales it with the rectangle.
    float sx = item.pictureSize.x > 0 ? item.screen.width / item.pictureSize.x : 1.0f;
    float sy = item.pictureSize.y > 0 ? item.screen.height / item.pictureSize.y : 1.0f;
    float w = float(text.width) * sx, h = float(text.height) * sy;
    return {item.screen.x + (item.screen.width - w) * HorizontalShare(item.align),
        item.screen.y + (item.screen.height - h) * VerticalShare(item.align), w, h};
}

void FrameRenderer::SaveScreenshot(const std::string& file) {
    SDL_Renderer* r = m_window.Renderer();
    // Read where the frame is painted, at its own size, before it is fitted into the window:
    // painted again only where that does not keep it.
    if (HoldsLast(m_last, m_last)) SDL_SetRenderTarget(r, m_paintedDirectly ? nullptr : m_frameTexture);
    else Paint(m_last);
    int w = m_last.width, h = m_last.height;
    if (w <= 0 || h <= 0) throw SdlError("no frame has been shown yet");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) ThrowSdlError("no memory for the screenshot");
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
        ThrowSdlError("the frame's pixels cannot be read");
    Show();
    const ImageLibrary* img = ImageLibrary::Get();
    if (!img || img->SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError(("cannot write " + file).c_str());
}

}  // namespace eng::sdl
