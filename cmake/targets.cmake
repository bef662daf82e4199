# holdout_library(<folder> [USES <target>...] [HIDES <library>...])
# Makes one library of a folder under src/, named holdout_<last path element>. USES are what its headers
# may include; HIDES are third-party libraries that must not show outside the folder. A folder inside one
# that is already a library is a library of its own: its files leave the outer one, so that what the inner
# one hides (a window, a GPU, a sound card) stays out of everything that links only the outer.
function(holdout_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND holdout_)

    get_property(declared GLOBAL PROPERTY holdout_folders)
    foreach(outer ${declared})
        cmake_path(IS_PREFIX outer ${folder} NORMALIZE inside)
        if(inside)
            cmake_path(GET outer FILENAME outer_name)
            get_target_property(outer_sources holdout_${outer_name} SOURCES)
            list(REMOVE_ITEM outer_sources ${sources})
            set_property(TARGET holdout_${outer_name} PROPERTY SOURCES ${outer_sources})
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY holdout_folders ${folder})

    add_library(holdout_${name} STATIC ${sources})
    target_include_directories(holdout_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(holdout_${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
