# Every external package the tree uses, found once.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC ON)

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Xml Network Core5Compat Test Multimedia LinguistTools)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS date_time thread)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
    libavcodec libavformat libavutil libswscale libswresample)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Video drawn straight into X windows through shared memory; without it Qt paints it.
pkg_check_modules(XCB_SHM QUIET IMPORTED_TARGET xcb xcb-shm)
find_package(CURL REQUIRED)
find_package(Qt6Keychain QUIET)
if(VANTIC_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(VANTIC_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()

# Qt sets shared by many targets, so that their compile flags match the shared
# precompiled headers.
add_library(vantic_qt_core INTERFACE)
target_link_libraries(vantic_qt_core INTERFACE
    Qt6::Core Qt6::Xml Qt6::Network Qt6::Core5Compat Threads::Threads)
add_library(vantic_qt_ui INTERFACE)
target_link_libraries(vantic_qt_ui INTERFACE vantic_qt_core Qt6::Gui Qt6::Widgets)
if(VANTIC_BUILD_TESTS)
    # Qt's test library without the test-data folders Qt defines for each target: the suites
    # never look for test data that way, and a definition that differs from folder to folder
    # would keep the suites from sharing one precompiled header.
    add_library(vantic_qt_test INTERFACE)
    target_link_libraries(vantic_qt_test INTERFACE $<LINK_ONLY:Qt6::Test>)
    target_include_directories(vantic_qt_test SYSTEM INTERFACE
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(vantic_qt_test INTERFACE QT_TESTLIB_LIB)
endif()
