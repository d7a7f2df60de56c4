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
