# Every library is a Debian package; scripts/packages.txt lists them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Svg)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(Archives REQUIRED IMPORTED_TARGET liblz4 libzstd libzip)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
