set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The low bands are so sensitive that one fused multiply-add changes the curve. This is set for the
# whole build because the filters are designed and run by JUCE's code. Never add fast-math or -march=native.
if(MSVC)
    add_compile_options(/fp:precise)
else()
    add_compile_options(-ffp-contract=off)
endif()

# Off for users, whose compiler or JUCE may be newer than any that this code has met.
option(VELL_WARNINGS_AS_ERRORS "Fail the build on a warning in Vell's own sources" OFF)

# Adds our own sources to a target, with JUCE's recommended warnings. The options go on
# the files, since the same target may also compile JUCE's modules.
function(vell_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})

    get_target_property(warnings juce::juce_recommended_warning_flags INTERFACE_COMPILE_OPTIONS)

    if(VELL_WARNINGS_AS_ERRORS)
        list(APPEND warnings $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
    endif()

    set_property(SOURCE ${ARGN} PROPERTY COMPILE_OPTIONS ${warnings})
endfunction()
