# The web build: Debian's Emscripten, with the compatibility headers its libc++
# needs, and every program one JavaScript file with its WebAssembly inside
# (Node 20's loader cannot read a .wasm from a file path, nor a page opened
# from a folder fetch one).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/emscripten")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1")
