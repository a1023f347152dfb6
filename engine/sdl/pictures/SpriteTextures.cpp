#include "engine/sdl/pictures/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdl/pictures/TextureInBands.h"

namespace eng::sdl {

size_t SpriteTextures::HelpersWanted() {
    constexpr size_t kMost = 8;
    return std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), kMost);
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, BackgroundTasks& helpers, PictureCache cache)
    : m_renderer(renderer), m_helpers(helpers), m_cache(std::move(cache)) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : m_textures) DestroyTexture(entry.texture.texture);
    if (m_white) SDL_DestroyTexture(m_white);
}

SpriteTexture SpriteTextures::Get(const std::string& file, int width, int height, const PictureCut& cut) {
    const PictureKeyView key = PictureKeyView::Of(file, width, height, cut);
    auto it = m_textures.find(key);
    if (it == m_textures.end()) {
        // The caller waits for the texture: made now, the helpers drawing its bands.
        Prepare({{&file, width, height, cut}});
        it = m_textures.find(key);
    }
    if (it == m_textures.end()) return {};
    it->second.lastUsed = m_frame;
    return it->second.texture;
}

std::optional<SpriteTexture> SpriteTextures::Made(
    const std::string& file, int width, int height, const PictureCut& cut) const {
    if (auto it = m_textures.find(PictureKeyView::Of(file, width, height, cut)); it != m_textures.end())
        return it->second.texture;
    if (m_broken.contains(file)) return SpriteTexture{};
    return std::nullopt;
}

void SpriteTextures::Prepare(const std::vector<Request>& requests) {
    if (m_making) GoOnMaking(std::nullopt);
    for (Jobs jobs = PlannedJobsFor(requests); !jobs.empty();) jobs = Make(std::move(jobs));
}

SpriteTextures::Jobs SpriteTextures::PlannedJobsFor(const std::vector<Request>& requests) {
    Jobs jobs = JobsFor(requests);
    if (jobs.empty()) return jobs;
    MakeRoomFor(jobs);
    // Each file is read, parsed and hashed once, side by side, and looked for in the cache.
    m_helpers.ForEach(jobs.size(), [&](size_t i) { jobs[i]->Plan(m_cache); });
    return jobs;
}

SpriteTextures::Jobs SpriteTextures::JobsFor(const std::vector<Request>& requests) {
    Jobs jobs;
    for (const Request& r : requests) {
        if (auto it = m_textures.find(PictureKeyView::Of(*r.file, r.width, r.height, r.cut)); it != m_textures.end()) {
            it->second.lastUsed = m_frame;  // asked for, so held, even while not painted
            continue;
        }
        if (m_broken.contains(*r.file)) continue;
        PictureKey key = PictureKey::Of(*r.file, r.width, r.height, r.cut);
        if (std::none_of(jobs.begin(), jobs.end(), [&](const auto& job) { return job->Key() == key; }))
            jobs.push_back(std::make_unique<PictureJob>(std::move(key)));
    }
    return jobs;
}

void SpriteTextures::MakeRoomFor(const Jobs& jobs) {
    // What the frame does not ask for goes before its new pictures are made, not after,
    // and makes room for them within the budget: a scene's first frame would otherwise
    // hold the last scene's textures beside its own.
    size_t coming = 0;
    for (const auto& job : jobs) coming += job->Key().PixelsMade() * 4;
    if (m_bytes + coming > kBudgetBytes) EvictOverBudget(m_frame, kBudgetBytes - std::min(coming, kBudgetBytes));
}

struct SpriteTextures::InMaking {
    std::unique_ptr<PictureJob> job;
    TextureInBands texture;  // filled as its bands are drawn, or none
    int stepsTold = 0;       // of its steps, those told drawn to the renderer's thread
};

std::vector<SpriteTextures::InMaking> SpriteTextures::ReadyToDraw(Jobs jobs) const {
    // Only a software renderer's textures hand out their own pixels to draw into.
    const bool inMainMemory = TextureAccessOf(m_renderer) == SDL_TEXTUREACCESS_STREAMING;
    std::vector<InMaking> making;
    making.reserve(jobs.size());
    for (auto& job : jobs) {
        job->ReadyToDraw();
        InMaking& m = making.emplace_back(InMaking{std::move(job), TextureInBands(m_renderer)});
        BandedPicture* bands = m.job->Bands();
        const SDL_Surface* own = bands ? bands->Picture() : nullptr;
        if (inMainMemory && own && size_t(own->w) * size_t(own->h) >= kIntoTexturePixels)
            m.texture.AskForTarget(*bands);
    }
    return making;
}

struct SpriteTextures::Making {
    std::vector<InMaking> making;
    std::shared_ptr<DrawingSteps> steps;
    Jobs again;           // whose cached file did not read after all
    size_t finished = 0;  // of `making`
    size_t told = 0;      // of the steps
    bool Done() const { return finished == making.size(); }
};

std::unique_ptr<SpriteTextures::Making> SpriteTextures::StartMaking(Jobs jobs) {
    auto m = std::make_unique<Making>();
    m->making = ReadyToDraw(std::move(jobs));
    std::vector<DrawingSteps::Step> list;
    for (size_t i = 0; i < m->making.size(); ++i)
        for (int step = 0; step < m->making[i].job->Steps(); ++step)
            list.push_back({i, step, m->making[i].job->StepPixels(step)});
    m->steps = DrawingSteps::Of(
        std::move(list), [jobs = &m->making](const DrawingSteps::Step& s) { (*jobs)[s.job].job->Draw(s.step); });
    return m;
}

void SpriteTextures::Tell(Making& making, const DrawingSteps::Step& drawn) {
    InMaking& m = making.making[drawn.job];
    ++making.told;
    if (BandedPicture* bands = m.job->Bands()) m.texture.BandDrawn(*bands, drawn.step);
    // A picture is done once all its steps are told here: the helper that draws its
    // last band may tell it before another helper tells an earlier one, whose rows
    // the texture made in bands would then lack.
    if (++m.stepsTold == m.job->Steps()) Finish(making, m);
}

void SpriteTextures::FinishReadBack(Making& making) {
    for (InMaking& m : making.making)
        if (m.job->Steps() == 0) Finish(making, m);
}

void SpriteTextures::Finish(Making& making, InMaking& m) {
    if (!Finish(*m.job, m.texture)) making.again.push_back(std::move(m.job));
    ++making.finished;
}

SpriteTextures::Jobs SpriteTextures::Make(Jobs jobs) {
    std::unique_ptr<Making> m = StartMaking(std::move(jobs));
    const std::shared_ptr<DrawingSteps>& steps = m->steps;
    // The helpers draw; this thread makes each texture as soon as its picture is drawn
    // (a full-screen one takes some milliseconds), so that this is not left for the end;
    // a backdrop's while its bands are drawn. This thread draws only where that is the
    // only way or no slower: a lone step, which it would otherwise sit waiting for while
    // no picture is read back from the cache, or a pool without threads.
    const bool reading = std::any_of(m->making.begin(), m->making.end(),
        [](const InMaking& im) { return im.job->PlannedRoad() == PictureJob::Road::Cached; });
    const size_t helpers = steps->Count() > 1 || reading ? std::min(steps->Count(), m_helpers.Threads()) : 0;
    for (size_t t = 0; t < helpers; ++t) m_helpers.Post([steps] { steps->Draw(); });
    // The largest pictures are drawn straight into their textures, given once the helpers
    // are at work: their bands wait for them. Without a helper thread this thread draws
    // every band itself, so it gives them first.
    for (InMaking& im : m->making) im.texture.GiveTarget();
    if (helpers == 0) steps->Draw();
    // Those read back from the cache while the helpers draw the others.
    FinishReadBack(*m);
    while (!m->Done())
        for (const DrawingSteps::Step& s : steps->WaitForDrawn()) Tell(*m, s);
    return std::move(m->again);
}

bool SpriteTextures::PrepareWithin(const std::vector<Request>& requests, std::chrono::steady_clock::time_point end) {
    if (m_helpers.Threads() > 0) {
        Prepare(requests);
        return true;
    }
    // What an earlier call began first; then what these requests still lack.
    if (m_making && !GoOnMaking(end)) return false;
    Jobs jobs = PlannedJobsFor(requests);
    if (jobs.empty()) return true;
    m_making = StartMaking(std::move(jobs));
    for (InMaking& im : m_making->making) im.texture.GiveTarget();
    FinishReadBack(*m_making);
    return GoOnMaking(end);
}

bool SpriteTextures::GoOnMaking(std::optional<std::chrono::steady_clock::time_point> end) {
    Making& m = *m_making;
    while (!m.Done() && m.steps->DrawOne()) {
        for (const DrawingSteps::Step& s : m.steps->WaitForDrawn()) Tell(m, s);
        if (end && std::chrono::steady_clock::now() >= *end) break;
    }
    if (!m.Done()) return false;
    Jobs again = std::move(m.again);
    m_making.reset();
    while (!again.empty()) again = Make(std::move(again));
    return true;
}

double SpriteTextures::ShareMade() const {
    if (!m_making || m_making->steps->Count() == 0) return 1.0;
    return double(m_making->told) / double(m_making->steps->Count());
}

bool SpriteTextures::Finish(PictureJob& job, TextureInBands& inBands) {
    if (job.PlannedRoad() == PictureJob::Road::Cached) {
        if (SpriteTexture texture = TextureOfCached(*job.Cached())) {
            Add(job.Key(), nullptr, texture, {}, job.Cut());
            return true;
        }
        // Its file went bad since it was found: made again by the helpers, and written anew.
        job.Plan(m_cache, false);
        return false;
    }
    PictureJob::Pixels made = job.Take();
    SpriteTexture texture = made.surface && job.Bands() ? inBands.Take(made.surface, made.bounds) : SpriteTexture{};
    if (made.surface && !texture) texture = MakeTexture(made.surface, made.bounds);
    Add(job.Key(), made.surface, texture, job.Entry(), job.Cut());
    return true;
}

SpriteTexture SpriteTextures::MakeTexture(SDL_Surface* surface, AlphaBounds bounds) const {
    if (bounds.width == 0) bounds = {0, 0, 1, 1, false};  // nothing shows: one clear pixel
    SpriteTexture made = SpriteTexture::Of(nullptr, surface->w, surface->h, bounds);
    // Straight from the surface's rows: no copy of the part is made first.
    made.texture = SDL_CreateTexture(
        m_renderer, surface->format->format, TextureAccessOf(m_renderer), bounds.width, bounds.height);
    const Uint8* first = static_cast<const Uint8*>(surface->pixels) + size_t(bounds.top) * size_t(surface->pitch) +
        size_t(bounds.left) * surface->format->BytesPerPixel;
    if (made.texture && SDL_UpdateTexture(made.texture, nullptr, first, surface->pitch) != 0) {
        SDL_DestroyTexture(made.texture);
        made.texture = nullptr;
    }
    return made;
}

SpriteTexture SpriteTextures::TextureOfCached(const CachedPicture& cached) const {
    const AlphaBounds& part = cached.Part();
    SpriteTexture made = SpriteTexture::Of(nullptr, cached.Width(), cached.Height(), part);
    bool read = false;
    if (TextureAccessOf(m_renderer) == SDL_TEXTUREACCESS_STREAMING) {
        made.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, part.width, part.height);
        void* pixels = nullptr;
        int pitch = 0;
        if (made.texture && SDL_LockTexture(made.texture, nullptr, &pixels, &pitch) == 0) {
            read = cached.Read(pixels, pitch);
            SDL_UnlockTexture(made.texture);
        }
    } else {
        // A streaming texture would hold a copy of its pixels in main memory for good.
        const int pitch = part.width * 4;
        std::vector<Uint8> pixels(size_t(pitch) * size_t(part.height));
        made.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.width, part.height);
        read = made.texture && cached.Read(pixels.data(), pitch) &&
            SDL_UpdateTexture(made.texture, nullptr, pixels.data(), pitch) == 0;
    }
    if (!read && made.texture) {
        SDL_DestroyTexture(made.texture);
        made.texture = nullptr;
    }
    return made;
}

SpriteTexture SpriteTextures::Add(const PictureKey& key, SDL_Surface* surface, SpriteTexture texture,
    const std::string& entry, const PictureCut& cut) {
    if (surface && texture && !entry.empty()) WriteBehind(surface, texture, entry);
    else SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("the picture " + key.file + " cannot be drawn: " + SDL_GetError());
        m_broken.insert(key.file);
        return {};
    }
    if (!cut.Whole()) {
        // Of its cut only: placed where the cut lies in the whole picture.
        texture.pictureWidth = key.width;
        texture.pictureHeight = key.height;
        texture.left += cut.left;
        texture.top += cut.top;
    }
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    size_t bytes = size_t(texture.width) * size_t(texture.height) * 4;
    m_bytes += bytes;
    m_textures.emplace(key, Entry{texture, m_frame, bytes});
    return texture;
}

void SpriteTextures::WriteBehind(SDL_Surface* surface, const SpriteTexture& texture, std::string entry) {
    const AlphaBounds part = texture.Part();
    Uint32 format = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture.texture, &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_RGBA32 && TextureAccessOf(m_renderer) == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(texture.texture, nullptr, &pixels, &pitch) == 0) {
        // The texture holds the part in main memory, as the picture does: the picture goes
        // now rather than beside its texture until written. The texture stays until then.
        SDL_UnlockTexture(texture.texture);
        const int width = surface->w, height = surface->h;
        SDL_FreeSurface(surface);
        {
            std::lock_guard lock(m_writingMutex);
            m_writing.insert(texture.texture);
        }
        m_writes.Post([this, entry = std::move(entry), width, height, part, pixels, pitch, t = texture.texture] {
            m_cache.Write(entry, width, height, part, pixels, pitch);
            std::lock_guard lock(m_writingMutex);
            m_writing.erase(t);
            m_written.notify_all();
        });
        return;
    }
    if (surface->flags & SDL_PREALLOC) {
        // Over pixels it does not own (a texture's, which may go before the write is done).
        SDL_Surface* own = SDL_DuplicateSurface(surface);
        SDL_FreeSurface(surface);
        if (!(surface = own)) return;
    }
    // Written to disk while the frame is painted; freed once written.
    m_writes.Post([cache = &m_cache, entry = std::move(entry), surface, part] {
        cache->Write(entry, surface, part);
        SDL_FreeSurface(surface);
    });
}

void SpriteTextures::DestroyTexture(SDL_Texture* texture) {
    {
        std::unique_lock lock(m_writingMutex);
        m_written.wait(lock, [&] { return !m_writing.contains(texture); });
    }
    SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteTextures::White() {
    if (m_white) return m_white;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    m_white = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (m_white) SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    return m_white;
}

void SpriteTextures::EndFrame(int frames) {
    ++m_frame;
    if (m_bytes > kBudgetBytes) EvictOverBudget(m_frame - 1);
    if (m_frame % 60 != 0) return;
    std::erase_if(m_textures, [&](auto& kv) {
        if (m_frame - kv.second.lastUsed <= frames) return false;
        DestroyTexture(kv.second.texture.texture);
        m_bytes -= kv.second.bytes;
        return true;
    });
}

void SpriteTextures::EvictOverBudget(long long usedSince, size_t budget) {
    std::vector<decltype(m_textures)::iterator> old;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it)
        if (it->second.lastUsed < usedSince) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (m_bytes <= budget) break;
        DestroyTexture(it->second.texture.texture);
        m_bytes -= it->second.bytes;
        m_textures.erase(it);
    }
}

}  // namespace eng::sdl
