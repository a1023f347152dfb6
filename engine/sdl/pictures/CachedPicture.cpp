/*
 * Owns a descriptor and copies packed four-byte pixels from it to the caller's rows. A descriptor
 * of -1 means nothing to close or read, the state a move leaves behind. Reads are positional, so
 * the descriptor's own offset neither matters nor moves.
 */
#include "engine/sdl/pictures/CachedPicture.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <utility>

namespace eng::sdl {
namespace {
// Reads `size` bytes at `offset`, through short reads and interruptions.
bool ReadAt(int fd, char* to, size_t size, off_t offset) {
    while (size > 0) {
        ssize_t n = ::pread(fd, to, size, offset);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the end of the file before `size` bytes came; trying again would loop forever.
        if (n <= 0) return false;
        to += n;
        size -= size_t(n);
        offset += n;
    }
    return true;
}
}  // namespace

CachedPicture::~CachedPicture() {
    if (m_fd >= 0) ::close(m_fd);
}

CachedPicture::CachedPicture(CachedPicture&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_offset(other.m_offset), m_width(other.m_width), m_height(other.m_height),
      m_part(other.m_part) {}

CachedPicture& CachedPicture::operator=(CachedPicture&& other) noexcept {
    if (this == &other) return *this;
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
    m_offset = other.m_offset;
    m_width = other.m_width;
    m_height = other.m_height;
    m_part = other.m_part;
    return *this;
}

bool CachedPicture::Read(void* pixels, int pitch) const {
    const size_t row = size_t(m_part.width) * 4;
    if (m_fd < 0 || pitch < 0 || size_t(pitch) < row) return false;
    char* to = static_cast<char*>(pixels);
    // A texture's rows are usually packed as the file's are: then one read does.
    if (size_t(pitch) == row) return ReadAt(m_fd, to, row * size_t(m_part.height), off_t(m_offset));
    // With a part 100 wide, `row` is 400: at a pitch of 512, row 2 goes from byte 800 of the pixel
    // data to byte 1024 of `pixels`.
    for (int y = 0; y < m_part.height; ++y)
        if (!ReadAt(m_fd, to + size_t(y) * size_t(pitch), row, off_t(m_offset) + off_t(row) * y)) return false;
    return true;
}

}  // namespace eng::sdl
