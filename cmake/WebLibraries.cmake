# A phone downloads every byte of the page's program, and waits for its first frame: our
# code and the linked program are built at -O2. At -Oz they would be 20 kB smaller as
# served and the first frame some 80 ms slower at 540 x 1200, the pictures' paths working
# over every pixel (bench/README.md).
# What works hardest, SDL's blitters and SDL_image's SVG reader, keeps the speed it was
# built with (tools/build-web-deps).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")

# The libraries of the web build, made from Debian's sources by tools/build-web-deps into a
# prefix outside the tree. They are linked by path: emscripten reads `-lSDL2` as a request
# for its own download of SDL. The targets carry the names the desktop's pkg-config gives,
# so that every library's CMakeLists.txt is the same for both builds.
set(PASTELLE_WEB_DEPS "" CACHE PATH "Prefix of the web libraries (default: where tools/build-web-deps puts them)")
if(NOT PASTELLE_WEB_DEPS)
  execute_process(COMMAND "${CMAKE_SOURCE_DIR}/tools/build-web-deps" --print-prefix
    OUTPUT_VARIABLE PASTELLE_WEB_DEPS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

function(pastelle_web_library target)
  set(files)
  foreach(name ${ARGN})
    set(file "${PASTELLE_WEB_DEPS}/lib/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: run tools/build-web-deps first")
    endif()
    list(APPEND files "${file}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} INTERFACE "${PASTELLE_WEB_DEPS}/include" "${PASTELLE_WEB_DEPS}/include/SDL2")
  target_link_libraries(${target} INTERFACE ${files})
endfunction()

pastelle_web_library(PkgConfig::PUGIXML pugixml)
# In linking order: each before what it uses.
pastelle_web_library(PkgConfig::SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype SDL2)
