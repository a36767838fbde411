# CLI11 and nlohmann-json are header-only; in a cross build they come from the build machine.
# Their Debian CMake packages name /usr/include as include folder, which would put the build
# machine's C library headers in front of the cross compiler's. Here their targets name a
# folder that holds links to their two header folders and nothing else.
set(header_only_dir ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_only_dir})
foreach(entry IN ITEMS "nlohmann_json|nlohmann_json::nlohmann_json|nlohmann"
                       "CLI11|CLI11::CLI11|CLI")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 package)
    list(GET entry 1 target)
    list(GET entry 2 header_folder)
    find_package(${package} CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    get_target_property(include_dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    find_path(${package}_HEADERS ${header_folder} PATHS ${include_dirs} NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${package}_HEADERS}/${header_folder} ${header_only_dir}/${header_folder}
         SYMBOLIC)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${header_only_dir})
endforeach()
