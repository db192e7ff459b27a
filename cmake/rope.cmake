# The half of the content compiler that turns diagrams into models.

include_guard()

tovrel_library(rope tools/content/rope PUBLIC tovrel_engine)
target_include_directories(tovrel_rope PUBLIC tools)
# Tightening is too slow to wait for unless it is optimised, whatever the preset. GCC cannot mix that with a header
# that was precompiled at another level.
target_compile_options(tovrel_rope PRIVATE -O2)
set_target_properties(tovrel_rope PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
