# The plug-in itself: all layers in one shared library, and what a host needs to be built against it.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

file(GLOB host_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/host/*.h)
set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)

add_library(deravidedoz SHARED)
foreach(layer IN LISTS layers)
  target_sources(deravidedoz PRIVATE $<TARGET_OBJECTS:${layer}>)
endforeach()
target_sources(deravidedoz PUBLIC FILE_SET HEADERS BASE_DIRS src
               FILES ${host_headers} src/text/export.h src/text/failure.h)
target_compile_features(deravidedoz INTERFACE cxx_std_20)
target_link_options(deravidedoz PRIVATE LINKER:--version-script=${exports})
set_target_properties(deravidedoz PROPERTIES LINKER_LANGUAGE CXX LINK_DEPENDS ${exports})
if(NOT DERAVIDEDOZ_SANITIZE)
  # A sanitizer's own symbols come from the program that loads the library.
  target_link_options(deravidedoz PRIVATE LINKER:--no-undefined)
endif()

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/deravidedoz)
set(version_file ${PROJECT_BINARY_DIR}/deravidedoz-config-version.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
install(TARGETS deravidedoz EXPORT deravidedoz FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/deravidedoz)
install(EXPORT deravidedoz FILE deravidedoz-config.cmake NAMESPACE deravidedoz:: DESTINATION ${package_folder})
install(FILES ${version_file} DESTINATION ${package_folder})
