# Sets `out` to the qmldir lines of the PascalCase files in `files`, whose paths there start with `folder`.
function(tarvelon_qml_types out base folder files)
    set(lines "")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        if(type MATCHES "^[A-Z]")
            file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
            if(singleton)
                string(APPEND lines "singleton ")
            endif()
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${base}")
            string(APPEND lines "${type} 1.0 ${folder}/${file}\n")
        endif()
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Registers the QML_ELEMENT classes of a layer under `uri`.
function(tarvelon_register_types target uri output)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 OUTPUT_DIRECTORY "${output}" TYPEINFO qualified.qmltypes
        NO_PLUGIN NO_CACHEGEN NO_LINT NO_GENERATE_QMLDIR NO_IMPORT_SCAN)

    # The generated file includes each header by its bare name.
    get_target_property(folders ${target} SOURCES)
    list(FILTER folders INCLUDE REGEX "\\.h$")
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    # Nothing calls into that file, so the linker has to be told to keep it.
    string(REPLACE "." "_" function "qml_register_types_${uri}")
    string(LENGTH "${function}" length)
    target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${length}${function}v")
endfunction()

# Makes src/<name> the QML module `uri`. Its .qml files are compiled in as :/<name>/..., as text: compiling them
# ahead of time would save milliseconds at run time and cost seconds at every edit.
function(tarvelon_qml_module name uri)
    set(target tarvelon_${name})
    set(base "${PROJECT_SOURCE_DIR}/src/${name}")
    string(REPLACE "." "/" path "qml/${uri}")
    set(output "${PROJECT_BINARY_DIR}/${path}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${base}/*.qml")
    tarvelon_register_types(${target} ${uri} "${output}")

    tarvelon_qml_types(types "${base}" "../../../${name}" "${files}")
    set(qmldir "${CMAKE_CURRENT_BINARY_DIR}/${name}_module/qmldir")
    file(CONFIGURE OUTPUT "${qmldir}" CONTENT "module ${uri}\n${types}")
    qt_add_resources(${target} ${name}_module PREFIX "/${path}" BASE "${CMAKE_CURRENT_BINARY_DIR}/${name}_module"
        FILES "${qmldir}")
    if(files)
        qt_add_resources(${target} ${name}_templates PREFIX "/${name}" BASE "${base}" FILES ${files})
    endif()

    # The same module for qmllint, which reads it from disk and does not understand C++ namespaces.
    cmake_path(RELATIVE_PATH base BASE_DIRECTORY "${output}" OUTPUT_VARIABLE folder)
    tarvelon_qml_types(types "${base}" "${folder}" "${files}")
    get_property(earlier GLOBAL PROPERTY TARVELON_MODULE_DEPENDENCIES)
    set_property(GLOBAL APPEND_STRING PROPERTY TARVELON_MODULE_DEPENDENCIES "depends ${uri}\n")
    file(CONFIGURE OUTPUT "${output}/qmldir" CONTENT "module ${uri}\ntypeinfo plain.qmltypes\ndepends QtQuick\n${earlier}${types}")
    add_custom_command(OUTPUT "${output}/plain.qmltypes"
        COMMAND "${CMAKE_COMMAND}" "-DREGISTRAR=$<TARGET_FILE:Qt6::qmltyperegistrar>" "-DURI=${uri}"
            "-DMETATYPES=$<TARGET_PROPERTY:${target},INTERFACE_QT_META_TYPES_BUILD_FILE>"
            "-DFOREIGN=${CMAKE_CURRENT_BINARY_DIR}/qmltypes/${target}_foreign_types.txt"
            "-DOUTPUT=${output}/plain.qmltypes" -P "${PROJECT_SOURCE_DIR}/cmake/DescribeTypes.cmake"
        DEPENDS ${target} VERBATIM)
    add_custom_target(${target}_qmltypes DEPENDS "${output}/plain.qmltypes")
    add_dependencies(qmllint ${target}_qmltypes)
endfunction()

file(GLOB_RECURSE linted CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.qml" "${PROJECT_SOURCE_DIR}/content/*.qml")
# Two checks are off, since in Qt 6.4 they reject sound files: a QML type that is reached by two imports counts as two
# types, and a delegate may not name an id of its own file. A wrong type or id still fails when its template is made.
add_custom_target(qmllint COMMAND Qt6::qmllint --type disable --unqualified disable --unused-imports disable
    -I "${PROJECT_BINARY_DIR}/qml" ${linted} VERBATIM)
