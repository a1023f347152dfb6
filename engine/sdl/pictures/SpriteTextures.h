#pragma once
// Sprite pictures as renderer textures, loaded on first use and kept across frames.
// A picture fills the rectangle it is drawn in (the draw list has already fitted those
// that keep their shape): SVG files are rasterized at the size they are drawn, stretched
// to it (one texture per file, pixel size and cut: of a picture past the screen only what
// shows is made), PNG files once at their own size and
// stretched by the renderer. Textures unused for a while are let go, so
// an animation through many sizes does not pile them up.
//
// Rasterizing is most of the cost of a frame that shows new pictures (the first frame
// above all), so Prepare rasterizes everything a frame will ask for at once, on several
// threads, a large picture in bands of rows; only the textures are made on the renderer's
// thread. Rasterized SVG pictures are kept in a PictureCache on disk, so that later runs
// read them instead; they are written on a thread of their own, not waited for.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/sdl/pictures/BackgroundTasks.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/PictureCut.h"
#include "engine/sdl/pictures/VisibleArea.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng::sdl {

// A sprite's texture: the visible part of its picture (the box around the pixels that
// are not transparent), where that part lies in the whole picture, and whether every
// pixel is opaque, so that it can be copied without blending, several times cheaper on
// a software renderer.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    int pictureWidth = 0, pictureHeight = 0;       // the whole picture, in pixels
    int left = 0, top = 0, width = 0, height = 0;  // the part the texture holds
    explicit operator bool() const { return texture != nullptr; }
};

class SpriteTextures {
public:
    // Pictures are drawn on `helpers`, which may be shared with other work of a frame.
    SpriteTextures(SDL_Renderer* renderer, BackgroundTasks& helpers, PictureCache cache = PictureCache())
        : m_renderer(renderer), m_helpers(helpers), m_cache(std::move(cache)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `file` drawn at width × height pixels, of its `cut` only where an SVG
    // file is cut; none when it cannot be read (said once on the log). A cut picture's
    // texture says where the cut lies in the whole picture, as a visible part does.
    SpriteTexture Get(const std::string& file, int width, int height, const PictureCut& cut = {});
    // The texture for `file` at width × height if it is made (empty when the file cannot
    // be drawn), without making it; nullopt when it is not made yet.
    std::optional<SpriteTexture> Made(const std::string& file, int width, int height, const PictureCut& cut = {}) const;
    struct Request {
        const std::string* file;  // must live until Prepare returns
        int width, height;
        PictureCut cut = {};
    };
    // Makes the textures of every request that has none yet, rasterizing in parallel, so
    // that the Get calls for them that follow find them made; a texture asked for counts
    // as used, drawn or not.
    void Prepare(const std::vector<Request>& requests);
    // A 1 × 1 white texture: flat rectangles are drawn with it, tinted.
    SDL_Texture* White();
    // Lets go of textures not asked for during the last `frames` calls of EndFrame, and
    // of the least recently used ones beyond the memory budget (never those of the frame
    // just drawn): a software renderer keeps every texture in main memory. Prepare lets
    // those the frame does not ask for go before it makes new ones, so that the new ones
    // fit in the budget beside those left.
    void EndFrame(int frames = 300);
    size_t Count() const { return m_textures.size(); }
    size_t Bytes() const { return m_bytes; }
    // Small, as a picture let go comes back from the PictureCache in about a millisecond.
    static constexpr size_t kBudgetBytes = 4u << 20;
    // Smaller pictures rasterize in about a millisecond: not worth a file each.
    static constexpr int kCachedPixels = 64 * 64;
    // A picture this large is drawn in bands straight into a texture of the whole picture
    // where textures are in main memory, rather than held beside its texture: in practice
    // a backdrop, which shows whole. Smaller ones are not worth a texture of the whole
    // picture for those that do not.
    static constexpr size_t kDrawnIntoPixels = 1'000'000;
    // Helpers beyond a few gain little and each keeps a memory arena of its own.
    static size_t HelpersWanted();
    // How pictures' textures are made on `renderer`: a software renderer's as streaming
    // textures, whose lock hands out the texture's own pixels in main memory, so that a
    // picture is read from disk straight into its texture and written to disk from it.
    static int Access(SDL_Renderer* renderer);

private:
    struct Key {
        std::string file;
        int width, height;
        PictureCut cut;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // A key that only looks: finding a kept texture copies no file name, so that painting
    // a frame of pictures already made allocates nothing.
    struct KeyView {
        std::string_view file;
        int width, height;
        PictureCut cut;
    };
    struct KeyOrder {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.file, k.width, k.height, k.cut}; }
        static KeyView View(const KeyView& k) { return k; }
        // Spelled out: the web's C++ library has no <=> for strings.
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return std::tuple_cat(std::tie(x.file, x.width, x.height), x.cut.Tie()) <
                std::tuple_cat(std::tie(y.file, y.width, y.height), y.cut.Tie());
        }
    };
    struct Entry {
        SpriteTexture picture;
        long long lastUsed;
        size_t bytes;
    };
    // Lets go of the least recently used textures last used before frame `keptFrom` while
    // the textures are over `budget`.
    void EvictOverBudget(long long keptFrom, size_t budget = kBudgetBytes);
    // The key of a file drawn at a size: SVG files by their size and cut (none when it
    // takes the whole picture), others by file alone.
    static Key KeyOf(const std::string& file, int width, int height, const PictureCut& cut);
    static KeyView ViewOf(const std::string& file, int width, int height, const PictureCut& cut);
    // How many pixels of a key's picture are made: its cut's, or all of them.
    static size_t PixelsMade(const Key& key);
    // Reads and rasterizes, or finds the picture in the cache (then `kept`, and no surface;
    // without `kept` the cache is not looked in); safe on any thread. A picture rasterized
    // now that the cache should keep gets its `entry` there. Of a cut, what is made: `cut`
    // stays, or becomes whole where the picture cannot be cut.
    SDL_Surface* Rasterize(const std::string& file, int width, int height, PictureCut& cut, std::string& entry,
        std::optional<KeptPicture>* kept) const;
    // Keeps `picture`, the texture made of a rasterized surface of the part `made`, or
    // marks the file broken when there is none; the surface is freed here, or once kept
    // in the cache as `entry`.
    SpriteTexture Keep(Key key, SDL_Surface* surface, SpriteTexture picture, std::string entry, const PictureCut& made);
    // The texture of `area`, the visible part of `surface`.
    SpriteTexture MakeTexture(SDL_Surface* surface, VisibleArea area) const;
    // The texture of a kept picture, read from its file straight into the texture's pixels.
    // Should the file not read after all, the picture of `key` is rasterized again here:
    // `surface`, `entry` and `made` are then as Rasterize gives them.
    SpriteTexture ReadKept(
        const Key& key, const KeptPicture& kept, SDL_Surface*& surface, std::string& entry, PictureCut& made) const;
    // The texture of `kept`, or none when it cannot be made or the file does not read.
    SpriteTexture TextureOfKept(const KeptPicture& kept) const;
    // Writes the part of `surface` that `picture` holds to the cache as `entry`, behind
    // the frame, and frees the surface: at once when the texture's own pixels can be read
    // (then written from them), else once written.
    void KeepOnDisk(SDL_Surface* surface, const SpriteTexture& picture, std::string entry);
    // Destroys a texture once no write to the cache reads it any more.
    void DestroyTexture(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    BackgroundTasks& m_helpers;
    PictureCache m_cache;
    std::mutex m_writingMutex;
    std::condition_variable m_written;
    std::set<SDL_Texture*> m_writing;  // textures whose pixels a write reads
    BackgroundTasks m_writes;          // into m_cache, of m_writing: after them, so gone (and done) first
    std::map<Key, Entry, KeyOrder> m_textures;
    std::set<std::string> m_broken;
    SDL_Texture* m_white = nullptr;
    long long m_frame = 0;
    size_t m_bytes = 0;
};

}  // namespace eng::sdl
