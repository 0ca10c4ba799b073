include(CMakeFindDependencyMacro)
find_dependency(OGRE 1.12 CONFIG)

include("${CMAKE_CURRENT_LIST_DIR}/SparkfieldTargets.cmake")
