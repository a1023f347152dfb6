# Writes OUT, a worker's script that a page starts as a classic worker: the module LIBRARY
# with its imports and `export`s taken out, then the worker's own part, WORKER, which uses
# LIBRARY's functions as its own. One file, so that the worker starts without a second
# fetch for its import. cmake -DLIBRARY=... -DWORKER=... -DOUT=... -P ClassicWorker.cmake
file(READ "${LIBRARY}" library)
string(REGEX REPLACE "(^|\n)import [^\n]*" "\\1" library "${library}")
string(REGEX REPLACE "(^|\n)export " "\\1" library "${library}")
if(library MATCHES "(^|\n)(import|export)[ {]")
  message(FATAL_ERROR "${LIBRARY} has an import or export this script cannot take out")
endif()
file(READ "${WORKER}" worker)
get_filename_component(name "${LIBRARY}" NAME)
file(WRITE "${OUT}" "// Made by the build: ${name}, then the worker's own part.\n${library}\n${worker}")
