set(TARVELON_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
set(TARVELON_QUICK_HEADERS <QQuickItem> <QQuickWindow> <QQmlEngine> <QQmlListProperty> <QPointer> <QColor> <QUrl>)

# Sets `out` to the sources and headers below `folder`, but for a program's main.cpp.
function(tarvelon_sources out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    list(REMOVE_ITEM files "${folder}/main.cpp")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Declares src/<name> as the library tarvelon_<name>. QUICK marks a layer that may use Qt, and MODULE
# names the QML module that it provides.
function(tarvelon_layer name)
    cmake_parse_arguments(LAYER "QUICK" "MODULE" "USES;PRIVATE" ${ARGN})
    set(target tarvelon_${name})
    tarvelon_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})
    target_precompile_headers(${target} PRIVATE ${TARVELON_STANDARD_HEADERS})
    if(LAYER_QUICK)
        # moc runs again only when a file that it has read changes. So that it sees a new one, it reads their list.
        set(listing "${CMAKE_CURRENT_BINARY_DIR}/listings/${target}_sources.h")
        file(CONFIGURE OUTPUT "${listing}" CONTENT "// ${sources}\n")
        target_sources(${target} PRIVATE "${listing}")
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_link_libraries(${target} PUBLIC Qt6::Quick)
        target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
        target_precompile_headers(${target} PRIVATE ${TARVELON_QUICK_HEADERS})
    endif()
    if(LAYER_MODULE)
        tarvelon_qml_module(${name} ${LAYER_MODULE})
    endif()
endfunction()
