# Compiles assets/ into one pack and a header of names for each kind. Headers are rewritten only when a name comes or
# goes, so editing a picture or a room recompiles no game code.
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
set(ASSET_PACK ${GENERATED}/assets.pack)
set(CODE_NAMES ${GENERATED}/code-names.txt)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS assets/*)
# The list of asset files, rewritten only when a file comes or goes: a deleted asset then rebuilds the pack too.
set(ASSET_LIST ${GENERATED}/asset-files.txt)
string(REPLACE ";" "\n" asset_list_text "${asset_files}")
if(EXISTS ${ASSET_LIST})
  file(READ ${ASSET_LIST} previous_asset_list)
endif()
if(NOT "${previous_asset_list}" STREQUAL "${asset_list_text}")
  file(WRITE ${ASSET_LIST} "${asset_list_text}")
endif()
file(GLOB_RECURSE sprite_files RELATIVE ${CMAKE_SOURCE_DIR} assets/*.sprite)
set(asset_headers ${sprite_files} assets/fonts.h assets/map.h assets/music.h assets/rooms.h assets/sounds.h assets/types.h)
list(TRANSFORM asset_headers REPLACE "\\.sprite$" ".h")
list(TRANSFORM asset_headers PREPEND ${GENERATED}/)

# The object types and creation code that rooms may name.
add_custom_command(
  OUTPUT ${CODE_NAMES}.stamp
  BYPRODUCTS ${CODE_NAMES}
  COMMAND gravemoor-assets names ${CODE_NAMES} src ${EXTRA_CODE_FOLDERS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CODE_NAMES}.stamp
  DEPENDS gravemoor-assets ${GAME_SOURCES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Listing object types")
add_custom_target(code-names DEPENDS ${CODE_NAMES}.stamp)

add_custom_command(
  OUTPUT ${ASSET_PACK}
  BYPRODUCTS ${asset_headers}
  COMMAND gravemoor-assets build ${CODE_NAMES} ${GENERATED}
  DEPENDS gravemoor-assets ${CODE_NAMES} ${asset_files} ${ASSET_LIST}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Compiling assets")
add_custom_target(assets DEPENDS ${ASSET_PACK})
add_dependencies(assets code-names)

set_source_files_properties(src/core/embedded_assets.cpp PROPERTIES
  OBJECT_DEPENDS ${ASSET_PACK}
  COMPILE_DEFINITIONS ASSET_PACK="${ASSET_PACK}")
