#pragma once

namespace eng::sdl {

// Lets SDL's large blocks (the window's frame, a full-screen picture's texture: ten
// megabytes at a phone's size) be backed by huge pages where the system offers them on
// request. Each such block is touched whole as soon as it is made (SDL clears it), and
// taking it in 4 kB pages costs a fault per page, milliseconds for a start; in 2 MB pages
// a few hundred times fewer. Pixels and the blocks' lifetimes stay as they were: the
// blocks still come from and go back to the C library's allocator.
// Called before SDL starts, so that its first blocks are advised too; blocks SDL made
// before are freed as they were.
void PutLargeBlocksOnHugePages();

}  // namespace eng::sdl
