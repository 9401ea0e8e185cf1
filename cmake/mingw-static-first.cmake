# Included after project() when cross-building for Windows: static archives
# before import libraries, for every library found from here on.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a .dll.a .lib)
