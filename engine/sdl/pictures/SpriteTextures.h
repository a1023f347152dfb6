#pragma once
// Sprite pictures as renderer textures, made on first use and held across frames.
// A picture fills the rectangle it is drawn in (the draw list has already fitted those
// that keep their shape): SVG files are rasterized at the size they are drawn, stretched
// to it (a texture for each file, pixel size and cut: of a picture past the screen only
// what shows is made), other files once at their own size and stretched by the renderer.
// Textures unused for a while are let go, so an animation through many sizes does not
// pile them up.
//
// Rasterizing is most of the cost of a frame that shows new pictures (the first frame
// above all), so Prepare makes everything a frame will ask for at once: a PictureJob a
// picture, planned and drawn on several threads (a large picture in bands of rows); only
// the textures are made on the renderer's thread. Rasterized SVG pictures are written to
// a PictureCache on disk, so that later runs read them instead; they are written on a
// thread of their own, not waited for.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/pictures/BackgroundTasks.h"
#include "engine/sdl/pictures/DrawingSteps.h"
#include "engine/sdl/pictures/PictureCache.h"
#include "engine/sdl/pictures/PictureCut.h"
#include "engine/sdl/pictures/PictureJob.h"
#include "engine/sdl/pictures/PictureKey.h"
#include "engine/sdl/pictures/SpriteTexture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng::sdl {

class TextureInBands;

class SpriteTextures {
public:
    // Pictures are drawn on `helpers`, which may be shared with other work of a frame.
    SpriteTextures(SDL_Renderer* renderer, BackgroundTasks& helpers, PictureCache cache = PictureCache());
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `file` drawn at width × height pixels, of its `cut` only where an SVG
    // file is cut, made now when it is not yet; none when it cannot be drawn (said once on
    // the log). A cut picture's texture says where the cut lies in the whole picture, as
    // alpha bounds do.
    SpriteTexture Get(const std::string& file, int width, int height, const PictureCut& cut = {});
    // The texture for `file` at width × height if it is made (empty when the file cannot
    // be drawn), without making it; nullopt when it is not made yet.
    std::optional<SpriteTexture> Made(const std::string& file, int width, int height, const PictureCut& cut = {}) const;
    struct Request {
        const std::string* file;  // must live until Prepare returns
        int width, height;
        PictureCut cut = {};
    };
    // Makes the textures of every request that has none yet, in parallel, so that the
    // Made and Get calls for them that follow find them made; a texture asked for counts
    // as used, drawn or not. What PrepareWithin began is finished first.
    void Prepare(const std::vector<Request>& requests);
    // The same, where no helper thread draws (a page's one thread), a drawing step at a
    // time until `end` (at least one step), so that the caller can give its thread back
    // between calls: true once every texture is made, false to be called again. With
    // helper threads it makes them all at once, as Prepare does.
    bool PrepareWithin(const std::vector<Request>& requests, std::chrono::steady_clock::time_point end);
    // Of the work PrepareWithin began, the share of its drawing steps done (1 when none).
    double ShareMade() const;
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
    // A picture this large is drawn in bands straight into a texture of the whole picture
    // where textures are in main memory, rather than held beside its texture: in practice
    // a backdrop, which shows whole. Smaller ones are not worth a texture of the whole
    // picture for those that do not.
    static constexpr size_t kIntoTexturePixels = 1'000'000;
    // Helpers beyond a few gain little and each keeps a memory arena of its own.
    static size_t HelpersWanted();

private:
    using Jobs = std::vector<std::unique_ptr<PictureJob>>;
    struct Entry {
        SpriteTexture texture;
        long long lastUsed;
        size_t bytes;
    };
    // The jobs of the requests that have no texture yet, one a key; those that have one
    // count as used.
    Jobs JobsFor(const std::vector<Request>& requests);
    // The same, with room made for them and each planned.
    Jobs PlannedJobsFor(const std::vector<Request>& requests);
    // Lets go of what the frame does not ask for before its new pictures are made.
    void MakeRoomFor(const Jobs& jobs);
    // Draws the planned jobs on the helpers and makes their textures as they are drawn.
    // Gives back those whose cached file did not read after all, planned again to be made.
    Jobs Make(Jobs jobs);
    // A job while its steps are drawn, with what the renderer's thread makes of it meanwhile.
    struct InMaking;
    // Planned jobs while their steps are drawn and their textures made.
    struct Making;
    std::unique_ptr<Making> StartMaking(Jobs jobs);
    // On the renderer's thread: the step `drawn` is drawn; the textures made as it allows.
    void Tell(Making& making, const DrawingSteps::Step& drawn);
    // The textures of the jobs read back from the cache, which have no steps to draw.
    void FinishReadBack(Making& making);
    // The texture of `m`, whose steps are all drawn, or its job kept to be made again.
    void Finish(Making& making, InMaking& m);
    // Goes on with what PrepareWithin began, one drawing step at a time, until `end` if one
    // is given; true once it is all made (and what did not read back made again).
    bool GoOnMaking(std::optional<std::chrono::steady_clock::time_point> end);
    // The jobs ready to draw, each with a texture made as its bands are drawn; the largest
    // pictures' ask for a target to draw into where textures are in main memory.
    std::vector<InMaking> ReadyToDraw(Jobs jobs) const;
    // The texture of a job whose steps are all drawn, added to those held; false when its
    // cached file did not read, and it is planned again instead.
    bool Finish(PictureJob& job, TextureInBands& inBands);
    // Lets go of the least recently used textures last used before frame `usedSince` while
    // the textures are over `budget`.
    void EvictOverBudget(long long usedSince, size_t budget = kBudgetBytes);
    // Adds `texture`, made of `surface` (freed here, or once written to the cache as
    // `entry`) of the part `cut` of the picture, to those held, or marks the file broken
    // when there is none.
    SpriteTexture Add(const PictureKey& key, SDL_Surface* surface, SpriteTexture texture, const std::string& entry,
        const PictureCut& cut);
    // The texture of `bounds`, the alpha bounds of `surface`.
    SpriteTexture MakeTexture(SDL_Surface* surface, AlphaBounds bounds) const;
    // The texture of `cached`, read from its file straight into the texture's pixels, or
    // none when it cannot be made or the file does not read.
    SpriteTexture TextureOfCached(const CachedPicture& cached) const;
    // Writes the part of `surface` that `texture` holds to the cache as `entry`, behind
    // the frame, and frees the surface: at once when the texture's own pixels can be read
    // (then written from them), else once written.
    void WriteBehind(SDL_Surface* surface, const SpriteTexture& texture, std::string entry);
    // Destroys a texture once no write to the cache reads it any more.
    void DestroyTexture(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    BackgroundTasks& m_helpers;
    PictureCache m_cache;
    std::mutex m_writingMutex;
    std::condition_variable m_written;
    std::set<SDL_Texture*> m_writing;  // textures whose pixels a write reads
    BackgroundTasks m_writes;          // into m_cache, of m_writing: after them, so gone (and done) first
    std::map<PictureKey, Entry, PictureKeyOrder> m_textures;
    std::set<std::string> m_broken;
    SDL_Texture* m_white = nullptr;
    long long m_frame = 0;
    size_t m_bytes = 0;
    std::unique_ptr<Making> m_making;  // begun by PrepareWithin, not finished yet
};

}  // namespace eng::sdl
