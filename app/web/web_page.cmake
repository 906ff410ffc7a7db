# The browser build of the game: index.js and index.wasm. scripts/build-web adds the page
# (app/web/index.html), the asset packs, the service worker and the manifest, with hashed names.
set_target_properties(fletchwold PROPERTIES OUTPUT_NAME index SUFFIX ".js")
set(FW_WEB_LIBRARY_FUNCS ${CMAKE_CURRENT_BINARY_DIR}/library_funcs.json)
file(WRITE ${FW_WEB_LIBRARY_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
# Scripts that run inside the module before the game starts: the saved-game store (the engine's, opened
# under the game's name), the data folder and the asset packs.
set(FW_WEB_PRE_JS
  ${CMAKE_SOURCE_DIR}/engine/storage/web/browser_store.js
  ${CMAKE_CURRENT_SOURCE_DIR}/web/saved_game_store.js
  ${CMAKE_CURRENT_SOURCE_DIR}/web/data_folder.js
  ${CMAKE_CURRENT_SOURCE_DIR}/web/asset_packs.js)
set_property(TARGET fletchwold APPEND PROPERTY LINK_DEPENDS ${FW_WEB_PRE_JS})
foreach(script ${FW_WEB_PRE_JS})
  target_link_options(fletchwold PRIVATE "SHELL:--pre-js ${script}")
endforeach()
target_link_options(fletchwold PRIVATE
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # SDL's browser audio calls these library functions, which Emscripten 3.1.6 drops otherwise. They are
  # read from a file because make would mangle their '$'.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FW_WEB_LIBRARY_FUNCS}"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  "-sEXPORTED_RUNTIME_METHODS=[ccall]")
