# Writes OUT, a module of the page: the byte size of the page's program (WASM), unpacked,
# which the loading bar measures its download against (a compressed download's own length
# is not the length of what it unpacks to). cmake -DWASM=... -DOUT=... -P ProgramSize.cmake
file(SIZE "${WASM}" bytes)
set(text "// Made by the build: the size of pastelle.wasm, for the loading bar.\nexport const PROGRAM_BYTES = ${bytes};\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT text STREQUAL old)
  file(WRITE "${OUT}" "${text}")
endif()
