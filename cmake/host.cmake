# The local stand-in for the content-delivery host and the knot API.

tovrel_library(host tools/host PUBLIC tovrel_engine PkgConfig::Httplib)
target_include_directories(tovrel_host PUBLIC tools)
tovrel_program(tovrel-host SOURCES tools/host/main.cpp LIBRARIES tovrel_host)
