# The target `sounds` renders content/sounds/<kind>/<id>.{abc,sox} to <build>/sounds/<id>.ogg.
# TARVELON_SOUND_FILES lists them.
set(TARVELON_SOUNDS_DIR "${PROJECT_BINARY_DIR}/sounds")
find_file(TARVELON_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

block(PROPAGATE TARVELON_SOUND_FILES)
    set(tools "${PROJECT_SOURCE_DIR}/tools/sounds")
    set(folder "${PROJECT_SOURCE_DIR}/content/sounds")
    file(GLOB sources CONFIGURE_DEPENDS "${folder}/*/*.abc" "${folder}/*/*.sox")
    list(TRANSFORM sources REPLACE "\\.(abc|sox)$" "" OUTPUT_VARIABLE stems)
    list(REMOVE_DUPLICATES stems)

    foreach(stem IN LISTS stems)
        cmake_path(GET stem FILENAME id)
        set(parts ${sources})
        list(FILTER parts INCLUDE REGEX "/${id}\\.(abc|sox)$")
        add_custom_command(OUTPUT "${TARVELON_SOUNDS_DIR}/${id}.ogg"
            COMMAND "${tools}/render" "${TARVELON_SOUNDFONT}" "${TARVELON_SOUNDS_DIR}/${id}.ogg" ${parts}
            DEPENDS ${parts} "${tools}/render" "${tools}/mix.sh"
            COMMENT "Rendering the sound ${id}"
            VERBATIM)
        list(APPEND TARVELON_SOUND_FILES "${TARVELON_SOUNDS_DIR}/${id}.ogg")
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${TARVELON_SOUND_FILES})
endblock()
