# Packs content/ for the game to mount: each folder of content/bundles into bundles/NAME.rcc, and everything else,
# with the rendered sounds and the bundles' catalogue, into content.rcc. All lie beside the program.
include(GNUInstallDirs)
include(Sounds)

set(content_folder "${PROJECT_SOURCE_DIR}/content")
set(packing_folder "${PROJECT_BINARY_DIR}/packing")

# Packs FILES into `pack`. A file goes by its path below content/, or below the build folder when the build made it.
function(tarvelon_pack pack)
    cmake_parse_arguments(PACK "" "" "FILES;OPTIONS" ${ARGN})
    set(entries "")
    foreach(file IN LISTS PACK_FILES)
        string(REPLACE "${content_folder}/" "" reference "${file}")
        string(REPLACE "${PROJECT_BINARY_DIR}/" "" reference "${reference}")
        string(APPEND entries "<file alias=\"${reference}\">${file}</file>\n")
    endforeach()
    set(list "${packing_folder}/${pack}.qrc")
    set(output "${PROJECT_BINARY_DIR}/${pack}")
    file(CONFIGURE OUTPUT "${list}" CONTENT "<RCC><qresource prefix=\"/content\">\n${entries}</qresource></RCC>\n" @ONLY)
    # Format 1 holds no dates, so the same files always give the same sum. The rename spares a running game, which
    # has the old pack mapped.
    add_custom_command(OUTPUT "${output}"
        COMMAND Qt6::rcc --binary --format-version 1 ${PACK_OPTIONS} --output "${output}.new" "${list}"
        COMMAND "${CMAKE_COMMAND}" -E rename "${output}.new" "${output}"
        DEPENDS "${list}" ${PACK_FILES}
        COMMENT "Packing ${pack}" VERBATIM)
endfunction()

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS "${content_folder}/*")
set(downloadable ${shipped})
list(FILTER shipped EXCLUDE REGEX "/content/(bundles|sounds)/")
list(FILTER downloadable INCLUDE REGEX "/content/bundles/[^/]+/")

list(TRANSFORM downloadable REPLACE ".*/content/bundles/([^/]+)/.*" "\\1" OUTPUT_VARIABLE bundles)
list(REMOVE_DUPLICATES bundles)
set(bundle_packs "")
foreach(bundle IN LISTS bundles)
    set(files ${downloadable})
    list(FILTER files INCLUDE REGEX "/content/bundles/${bundle}/")
    tarvelon_pack(bundles/${bundle}.rcc FILES ${files} OPTIONS --compress-algo zlib)
    list(APPEND bundle_packs "${PROJECT_BINARY_DIR}/bundles/${bundle}.rcc")
endforeach()

set(catalogue "${PROJECT_BINARY_DIR}/bundle_catalogue.json")
add_custom_command(OUTPUT "${catalogue}"
    COMMAND "${CMAKE_COMMAND}" "-DPACKS=${bundle_packs}" "-DOUTPUT=${catalogue}" -P "${CMAKE_CURRENT_LIST_DIR}/WriteCatalogue.cmake"
    DEPENDS ${bundle_packs} "${CMAKE_CURRENT_LIST_DIR}/WriteCatalogue.cmake"
    COMMENT "Listing the bundles" VERBATIM)

set(build_number "${PROJECT_BINARY_DIR}/BuildNumber.txt")
file(CONFIGURE OUTPUT "${build_number}" CONTENT "${TARVELON_BUILD_NUMBER}")

# Left uncompressed, the game reads its files straight from the mapped pack.
tarvelon_pack(content.rcc FILES ${shipped} ${TARVELON_SOUND_FILES} "${catalogue}" "${build_number}" OPTIONS --no-compress)
add_custom_target(tarvelon_content ALL DEPENDS "${PROJECT_BINARY_DIR}/content.rcc")

install(FILES "${PROJECT_BINARY_DIR}/content.rcc" DESTINATION "${CMAKE_INSTALL_DATADIR}/tarvelon")
install(FILES ${bundle_packs} DESTINATION "${CMAKE_INSTALL_DATADIR}/tarvelon/bundles")
