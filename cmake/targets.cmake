# holdout_library(<folder> [USES <target>...] [HIDES <library>...])
# Makes one library of a folder under src/, named holdout_<last path element>. USES are what its headers
# may include; HIDES are third-party libraries that must not show outside the folder.
function(holdout_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND holdout_)

    add_library(holdout_${name} STATIC ${sources})
    target_include_directories(holdout_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(holdout_${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
