# Installs the library, its headers and the package that find_package(Sparkfield CONFIG) looks for.

include(CMakePackageConfigHelpers)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Sparkfield)
set(headerDir ${CMAKE_INSTALL_INCLUDEDIR}/Sparkfield)

install(TARGETS Sparkfield EXPORT SparkfieldTargets INCLUDES DESTINATION ${headerDir})
install(DIRECTORY include/ DESTINATION ${headerDir})
install(EXPORT SparkfieldTargets NAMESPACE Sparkfield:: DESTINATION ${packageDir})

write_basic_package_version_file(SparkfieldConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/SparkfieldConfig.cmake ${PROJECT_BINARY_DIR}/SparkfieldConfigVersion.cmake
    DESTINATION ${packageDir})
