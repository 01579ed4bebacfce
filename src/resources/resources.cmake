# The compiled-in resources of the lumeno library: the icons, the style-sheet template and the Qt
# configuration file. Included by src/CMakeLists.txt after the library target exists.
#
# Icons are drawn as SVG under icons-src/, whose folder tree is the resource tree (icons-src/res/
# icons/common/menuitem/open16.svg becomes ":/res/icons/common/menuitem/open16.png"). The build
# renders each one at its own size and at twice that size ("@2x") with a small QtSvg tool; sources
# named "*-scalable.svg" are compiled in as vector pictures.

set(lumeno_icon_source_root ${CMAKE_CURRENT_LIST_DIR}/icons-src)
set(lumeno_icon_output_root ${CMAKE_CURRENT_BINARY_DIR}/rendered-icons)
file(GLOB_RECURSE lumeno_icon_sources CONFIGURE_DEPENDS RELATIVE ${lumeno_icon_source_root}
     ${lumeno_icon_source_root}/*.svg)
list(SORT lumeno_icon_sources)

set(lumeno_icon_outputs)
foreach(relative ${lumeno_icon_sources})
  if(relative MATCHES "-scalable\\.svg$")
    list(APPEND lumeno_icon_outputs ${lumeno_icon_output_root}/${relative})
  else()
    string(REGEX REPLACE "\\.svg$" "" stem ${relative})
    list(APPEND lumeno_icon_outputs ${lumeno_icon_output_root}/${stem}.png
                                    ${lumeno_icon_output_root}/${stem}@2x.png)
  endif()
endforeach()
list(TRANSFORM lumeno_icon_sources PREPEND ${lumeno_icon_source_root}/
     OUTPUT_VARIABLE lumeno_icon_source_files)

add_executable(lumeno_iconrender ${CMAKE_CURRENT_LIST_DIR}/iconrender.cpp)
target_link_libraries(lumeno_iconrender PRIVATE Qt6::Gui Qt6::Svg)
# The tool may be built with the sanitizers; Qt's own allocations at exit are no fault of the build.
add_custom_command(OUTPUT ${lumeno_icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:lumeno_iconrender> ${lumeno_icon_source_root} ${lumeno_icon_output_root}
          ${lumeno_icon_sources}
  DEPENDS lumeno_iconrender ${lumeno_icon_source_files}
  COMMENT "Rendering the icons"
  VERBATIM)
qt_add_resources(lumeno_core lumeno_icons PREFIX "/" BASE ${lumeno_icon_output_root}
                 FILES ${lumeno_icon_outputs})

# The style-sheet template is written by hand; it is compiled in as soon as it exists.
file(GLOB lumeno_style_sheets CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/styles/*.qss)
if(lumeno_style_sheets)
  qt_add_resources(lumeno_core lumeno_styles PREFIX "/res" BASE ${CMAKE_CURRENT_LIST_DIR}
                   FILES ${lumeno_style_sheets})
endif()

qt_add_resources(lumeno_core lumeno_qtconf PREFIX "/qt/etc" BASE ${CMAKE_CURRENT_LIST_DIR}
                 FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf)
