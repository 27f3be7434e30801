# cmake -DREGISTRAR= -DURI= -DMETATYPES= -DFOREIGN= -DOUTPUT= -P: describes a module's C++ types for qmllint.
# Qt 6.4's tools lose a base class or a property type that is named without its namespace, so this takes the
# namespace out of all that they read.
cmake_path(GET OUTPUT PARENT_PATH folder)

function(without_namespace out files)
    set(copies "")
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        file(READ "${file}" types)
        string(REPLACE "tarvelon::" "" types "${types}")
        file(WRITE "${folder}/metatypes/${name}" "${types}")
        list(APPEND copies "${folder}/metatypes/${name}")
    endforeach()
    list(JOIN copies "," copies)
    set(${out} "${copies}" PARENT_SCOPE)
endfunction()

file(STRINGS "${FOREIGN}" foreign)
string(REPLACE "--foreign-types=" "" foreign "${foreign}")
string(REPLACE "," ";" foreign "${foreign}")
without_namespace(foreign "${foreign}")
without_namespace(own "${METATYPES}")
execute_process(COMMAND "${REGISTRAR}" "--generate-qmltypes=${OUTPUT}" "--import-name=${URI}" --major-version=1
    --minor-version=0 "--foreign-types=${foreign}" "${own}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
