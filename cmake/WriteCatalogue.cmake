# cmake -DPACKS=<bundle files> -DOUTPUT=<file> -P: writes the size and SHA-256 sum of each bundle, by its name.
set(catalogue "{}")
foreach(pack IN LISTS PACKS)
    cmake_path(GET pack STEM name)
    file(SIZE "${pack}" size)
    file(SHA256 "${pack}" sum)
    string(JSON catalogue SET "${catalogue}" "${name}" "{\"size\": ${size}, \"sha256\": \"${sum}\"}")
endforeach()
file(WRITE "${OUTPUT}" "${catalogue}\n")
