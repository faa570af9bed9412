# The playground page, put together in playground/ of the build directory, where
# `quor build --playground` finds it: the editor bundled from npm packages (tools/playground's
# package.json and lock file, installed into the build directory), the compiler and the web
# player that the web build makes, the class reference for completion and help, and the examples.
find_program(QUOR_NPM npm)
find_program(QUOR_NODE node)
if(NOT QUOR_WEB OR NOT QUOR_NPM OR NOT QUOR_NODE)
  return()
endif()
set(QUOR_PLAYGROUND_DIR ${CMAKE_BINARY_DIR}/playground)
set(QUOR_PLAYGROUND_NPM ${CMAKE_BINARY_DIR}/playground-npm)
set(page ${CMAKE_SOURCE_DIR}/tools/programs/playground)

add_custom_command(OUTPUT ${QUOR_PLAYGROUND_NPM}/node_modules/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUOR_PLAYGROUND_NPM}
  COMMAND ${CMAKE_COMMAND} -E copy ${page}/package.json ${page}/package-lock.json ${QUOR_PLAYGROUND_NPM}
  COMMAND ${QUOR_NPM} ci --prefix ${QUOR_PLAYGROUND_NPM} --no-audit --no-fund --loglevel=error
  DEPENDS ${page}/package.json ${page}/package-lock.json
  COMMENT "Installing the playground's npm packages")

file(GLOB page_modules CONFIGURE_DEPENDS ${page}/*.js)
# The page's modules are in the source tree, the packages they import in the build directory.
add_custom_command(OUTPUT ${QUOR_PLAYGROUND_DIR}/playground.js
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${QUOR_PLAYGROUND_NPM}/node_modules
    ${QUOR_PLAYGROUND_NPM}/node_modules/.bin/esbuild ${page}/main.js --bundle --minify --format=iife
    --target=es2020 --outfile=${QUOR_PLAYGROUND_DIR}/playground.js --log-level=warning
  DEPENDS ${page_modules} ${QUOR_PLAYGROUND_NPM}/node_modules/.package-lock.json
  COMMENT "Bundling the playground page")

add_custom_command(OUTPUT ${QUOR_PLAYGROUND_DIR}/reference.json
  COMMAND quor classes --json > ${QUOR_PLAYGROUND_DIR}/reference.json
  DEPENDS quor)

# Every example and every tutorial step, by the names #example= takes.
file(GLOB examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.xml)
file(GLOB tutorial CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/tutorial/*.xml)
set(example_names "")
foreach(example IN LISTS examples tutorial)
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/examples ${example})
  string(REGEX REPLACE "\\.xml$" "" name ${name})
  list(APPEND example_names "\"${name}\"")
endforeach()
list(JOIN example_names "," example_list)
file(CONFIGURE OUTPUT ${QUOR_PLAYGROUND_DIR}/examples/examples.json CONTENT "[${example_list}]\n")

set(web_files ${QUOR_WEB_PLAYER_DIR}/quor-playground-compiler.js ${QUOR_WEB_PLAYER_DIR}/quor-playground-compiler.wasm)
add_custom_target(quor-playground ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${page}/index.html ${page}/playground.css ${page}/game.html ${page}/game-frame.js
    ${web_files} ${QUOR_PLAYGROUND_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${page}/compiler_worker.js ${QUOR_PLAYGROUND_DIR}/compiler-worker.js
  COMMAND ${CMAKE_COMMAND} -E copy ${examples} ${QUOR_PLAYGROUND_DIR}/examples
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUOR_PLAYGROUND_DIR}/examples/tutorial
  COMMAND ${CMAKE_COMMAND} -E copy ${tutorial} ${QUOR_PLAYGROUND_DIR}/examples/tutorial
  DEPENDS ${QUOR_PLAYGROUND_DIR}/playground.js ${QUOR_PLAYGROUND_DIR}/reference.json
  VERBATIM)
add_dependencies(quor-playground quor-web-player)
