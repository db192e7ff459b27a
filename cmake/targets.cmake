# How a folder becomes a library or a program.

# One precompiled header of third-party code serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tovrel_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tovrel_precompiled PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(tovrel_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <future> <map> <memory>
  <optional> <ranges> <set> <span> <unordered_map> <unordered_set> <variant> <vector>
  <QByteArray> <QColor> <QDateTime> <QDir> <QFile> <QHash> <QImage> <QMatrix4x4> <QQuaternion>
  <QRegularExpression> <QSet> <QString> <QStringList> <QUrl> <QVariant> <QVector3D>
  <nlohmann/json.hpp>)

function(tovrel_common_settings target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui)
  target_precompile_headers(${target} REUSE_FROM tovrel_precompiled)
endfunction()

# tovrel_library(NAME FOLDER [link arguments...]) makes tovrel_NAME from all of FOLDER but its main.cpp.
function(tovrel_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tovrel_${name} STATIC ${sources})
  tovrel_common_settings(tovrel_${name})
  target_link_libraries(tovrel_${name} ${ARGN})
endfunction()

# tovrel_program(NAME SOURCES files... LIBRARIES targets...)
function(tovrel_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  tovrel_common_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()
