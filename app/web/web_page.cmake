# The browser build of the game: index.html (the page in shell.html) with index.js, index.wasm and
# index.data, the assets of FW_WEB_ASSETS_DIR preloaded under /assets, where Resources looks beside the
# executable's folder ("/").
set(FW_WEB_ASSETS_DIR "" CACHE PATH "The assets folder of a native build, preloaded into the page")
if(NOT IS_DIRECTORY "${FW_WEB_ASSETS_DIR}/Sprites")
  message(FATAL_ERROR "FW_WEB_ASSETS_DIR must name a native build's assets folder (scripts/build-web sets it)")
endif()

set_target_properties(fletchwold PROPERTIES OUTPUT_NAME index SUFFIX ".html")
set(FW_WEB_LIBRARY_FUNCS ${CMAKE_CURRENT_BINARY_DIR}/library_funcs.json)
file(WRITE ${FW_WEB_LIBRARY_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(FW_WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
set(FW_WEB_DATA_FOLDER ${CMAKE_CURRENT_SOURCE_DIR}/web/data_folder.js)
set_property(TARGET fletchwold APPEND PROPERTY LINK_DEPENDS ${FW_WEB_SHELL} ${FW_WEB_DATA_FOLDER})
target_link_options(fletchwold PRIVATE
  --shell-file ${FW_WEB_SHELL}
  "SHELL:--pre-js ${FW_WEB_DATA_FOLDER}"
  -lidbfs.js
  "SHELL:--preload-file ${FW_WEB_ASSETS_DIR}/Sprites@/assets/Sprites"
  "SHELL:--preload-file ${FW_WEB_ASSETS_DIR}/Audios@/assets/Audios"
  "SHELL:--preload-file ${FW_WEB_ASSETS_DIR}/Fonts@/assets/Fonts"
  "SHELL:--preload-file ${FW_WEB_ASSETS_DIR}/catalogue.txt@/assets/catalogue.txt"
  "SHELL:--exclude-file .generated"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # Debian's Emscripten cannot minify the page (its html-minifier is not packaged).
  -sMINIFY_HTML=0
  # SDL's browser audio calls these library functions, which Emscripten 3.1.6 drops otherwise. They are
  # read from a file because make would mangle their '$'.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FW_WEB_LIBRARY_FUNCS}"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  "-sEXPORTED_RUNTIME_METHODS=[ccall]")
