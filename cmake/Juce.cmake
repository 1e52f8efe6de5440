set(VELL_JUCE_DIR "" CACHE PATH "A JUCE source tree to use instead of the installed JUCE")

if(VELL_JUCE_DIR)
    add_subdirectory("${VELL_JUCE_DIR}" JUCE EXCLUDE_FROM_ALL)
    get_directory_property(JUCE_VERSION DIRECTORY "${VELL_JUCE_DIR}" DEFINITION JUCE_VERSION)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

# JUCE renamed the AAX categories, and no version understands both names.
if(JUCE_VERSION VERSION_LESS 8.0.4)
    set(aax_category_eq ePlugInCategory_EQ)
else()
    set(aax_category_eq EQ)
endif()

# Compiles the given modules into a static library. Whatever links that library sees JUCE's headers
# with the same settings, and does not compile JUCE again.
function(vell_add_juce_modules target)
    target_link_libraries(${target} PRIVATE ${ARGN} PUBLIC juce::juce_recommended_config_flags)

    # Debian's JUCE uses the system's libpng and libjpeg, but links them only to targets made by juce_add_*.
    target_link_libraries(${target} PRIVATE $<TARGET_NAME_IF_EXISTS:juce::pkgconfig_JUCE_IMG_LINUX_DEPS>)

    # As system headers, JUCE's own are exempt from our warnings.
    get_target_property(modules_dir juce::juce_core INTERFACE_JUCE_MODULE_PATH)
    target_include_directories(${target} SYSTEM PUBLIC "${modules_dir}")

    target_compile_definitions(${target} PUBLIC
        # JUCE 8 has no splash screen, and complains about the setting.
        $<$<VERSION_LESS:${JUCE_VERSION},8>:JUCE_DISPLAY_SPLASH_SCREEN=0>
        JUCE_DISABLE_JUCE_VERSION_PRINTING=1
        # Lets a test intercept an assertion that it means to cause.
        $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>
        # These would bring curl and GTK into the host's process.
        JUCE_USE_CURL=0
        JUCE_WEB_BROWSER=0
        # Debian's JUCE has the codecs' sources removed and does not link their libraries.
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0)
endfunction()
