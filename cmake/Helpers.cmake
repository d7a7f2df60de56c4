# vombu_library(NAME): a library of every source in and below the current folder. Its headers are
# included by their path from the top-level folder they are in ("runtime/Clip.hpp").
function(vombu_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" top ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top})
endfunction()

# vombu_use(TARGET PUBLIC|PRIVATE PACKAGE...): links system libraries by their pkg-config names.
function(vombu_use target visibility)
    foreach(package IN LISTS ARGN)
        if(NOT TARGET PkgConfig::${package})
            pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} ${visibility} PkgConfig::${package})
    endforeach()
endfunction()

# vombu_generate_list(TARGET TEMPLATE GLOB DECLARATION ENTRY): adds a source made from TEMPLATE to
# the target. There @DECLARATIONS@ and @ENTRIES@ stand for a line for each file that GLOB finds in
# or below the current folder, with NAME replaced by the file's name. So a new file lists itself.
function(vombu_generate_list target template glob declaration entry)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${glob})
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME_WE)
        string(REPLACE NAME ${name} line "${declaration}")
        string(APPEND DECLARATIONS "${line}\n")
        string(REPLACE NAME ${name} line "${entry}")
        string(APPEND ENTRIES "${line}\n")
    endforeach()
    get_filename_component(source ${template} NAME_WLE)
    configure_file(${template} ${source} @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${source})
endfunction()
