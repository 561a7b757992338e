# Shared build helpers for every deliverable.

# korvane_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [KEYRING] [TIMEOUT <s>])
# One Qt Test executable registered with CTest. In the test sandbox (scripts/sandbox.sh)
# every test program runs with a HOME and XDG folders of its own (scripts/own-home.sh),
# so tests running at once share no settings; when GUI, on the offscreen platform.
function(korvane_add_test name)
    cmake_parse_arguments(T "GUI;KEYRING" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT KORVANE_BUILD_TESTS)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/own-home.sh $<TARGET_FILE:${name}>)
    set(env "QT_QPA_PLATFORM=offscreen")
    list(APPEND env "QT_LOGGING_RULES=*.debug=false")
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
    if(T_KEYRING)
        set_tests_properties(${name} PROPERTIES LABELS keyring)
    endif()
endfunction()

# korvane_add_translations(<target>)
# Compiles every "<table>_<lang>.ts" below the calling folder (outside tests/) as an
# id-based table and embeds the .qm files in <target> under ":/i18n/". Each module may
# keep its own tables; every table exists in the ten interface languages.
set(KORVANE_LANGUAGES en ar ja de ru es fr pt_PT zh_Hans zh_Hant CACHE INTERNAL "")
function(korvane_add_translations target)
    file(GLOB_RECURSE ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.ts)
    list(FILTER ts_files EXCLUDE REGEX "/tests/")
    if(NOT ts_files)
        return()
    endif()
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    qt6_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -idbased -silent)
    qt_add_resources(${target} ${target}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
endfunction()

# korvane_add_library(<name> [LIBS <targets...>])
# A deliverable library from src/ and include/<name>/ of the calling folder, with the
# tests of tests/ and the language tables below the folder.
function(korvane_add_library name)
    cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h ${CMAKE_CURRENT_SOURCE_DIR}/src/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qrc)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        # Nothing built here yet: the target exists so others can name it.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
        target_link_libraries(${name} INTERFACE ${L_LIBS})
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h ${CMAKE_CURRENT_SOURCE_DIR}/src/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qrc)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    korvane_add_translations(${name})
endfunction()

# korvane_add_tests_from_folder(<prefix> LIBS <targets...>)
# Every tests/tst_<name>.cpp of the calling folder becomes the test <prefix>_<name>.
# A tst_<name>/ folder next to it may hold further sources of that test (helpers).
function(korvane_add_tests_from_folder prefix)
    cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src IN LISTS tests)
        get_filename_component(stem ${src} NAME_WE)
        string(REPLACE "tst_" "" short ${stem})
        file(GLOB extra CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${stem}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${stem}/*.h)
        korvane_add_test(${prefix}_${short} SOURCES ${src} ${extra} LIBS ${T_LIBS})
    endforeach()
endfunction()

# korvane_add_fuzz_targets(<library> <name>...)
# libFuzzer targets fuzz_<name>.cpp of the calling folder, each with a seed corpus under
# corpus/<name>/, as <library>_fuzz_<name>. In the normal (g++) build each target is linked
# with a driver that runs it over every file of its corpus, registered as a regression
# test. With KORVANE_FUZZ=ON and clang they are real libFuzzer binaries (fuzzer, address,
# undefined) and the test runs the corpus once; scripts/fuzz.sh makes long runs.
function(korvane_add_fuzz_targets library)
    set(fuzz_dir ${PROJECT_SOURCE_DIR}/cmake/fuzz)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    if(KORVANE_FUZZ)
        if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
            message(FATAL_ERROR "KORVANE_FUZZ needs clang: configure with CC=clang CXX=clang++")
        endif()
        # Coverage for the fuzzer inside the library under test.
        target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${sanitizers})
        target_link_options(${library} PRIVATE -fsanitize=address,undefined)
    endif()
    foreach(name IN LISTS ARGN)
        set(target ${library}_fuzz_${name})
        set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
        if(KORVANE_FUZZ)
            add_executable(${target} fuzz_${name}.cpp)
            target_compile_options(${target} PRIVATE -fsanitize=fuzzer ${sanitizers})
            target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
            set(command ${target} -runs=0 ${corpus})
        elseif(KORVANE_BUILD_TESTS)
            add_executable(${target} fuzz_${name}.cpp ${fuzz_dir}/corpus_driver.cpp)
            set(command ${target} ${corpus})
        else()
            continue()
        endif()
        set_property(GLOBAL APPEND PROPERTY KORVANE_FUZZ_TARGETS ${target})
        set_property(GLOBAL APPEND PROPERTY KORVANE_FUZZ_CORPORA ${corpus})
        target_include_directories(${target} PRIVATE ${fuzz_dir})
        target_link_libraries(${target} PRIVATE ${library})
        if(KORVANE_BUILD_TESTS)
            add_test(NAME ${target} COMMAND ${command})
            set_tests_properties(${target} PROPERTIES TIMEOUT 120)
        endif()
    endforeach()
endfunction()

# Every target declared by korvane_add_fuzz_targets, wherever its folder is, one line each
# in <build>/fuzz-targets.txt: name, binary and seed corpus, separated by tabs
# (scripts/fuzz.sh reads it).
function(korvane_write_fuzz_list)
    get_property(targets GLOBAL PROPERTY KORVANE_FUZZ_TARGETS)
    get_property(corpora GLOBAL PROPERTY KORVANE_FUZZ_CORPORA)
    set(content "")
    foreach(target corpus IN ZIP_LISTS targets corpora)
        string(APPEND content "${target}\t$<TARGET_FILE:${target}>\t${corpus}\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets.txt CONTENT "${content}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvane_write_fuzz_list)
