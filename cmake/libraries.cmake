# The project's libraries, each holding one layer (or part of one):
#
#   kestravo_library(NAME [STATIC|MODULE|INTERFACE] SOURCES file...
#                    [USES library...] [PRIVATE_USES library...])
#
# makes the library from the sources of the folder it is declared in, with
# its warnings, linked to the libraries it may use (USES: its headers
# include theirs, so its users see them too; PRIVATE_USES: only its sources
# do). Its include root holds the headers of its own folder and nothing
# else (the files of a subfolder that declares libraries of its own are
# that subfolder's); no library has the whole source tree on its include
# path, so an include from a layer the library does not use fails to build.
#
#   kestravo_include_root(FOLDER OUT_VAR)
#
# is that root for a folder of the source tree ("numeric", "platform/os"),
# made at configure time from links to the sources, and kept current: a
# header added or removed runs the configure step again.

function(kestravo_include_root folder out_var)
  string(REPLACE "/" "-" farm "${folder}")
  set(root "${PROJECT_BINARY_DIR}/include/${farm}")
  set(source "${PROJECT_SOURCE_DIR}/${folder}")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*.h")
  # Subfolders with libraries of their own keep their headers.
  file(GLOB_RECURSE sublists RELATIVE "${source}" "${source}/*/CMakeLists.txt")
  set(own_headers)
  foreach(header IN LISTS headers)
    set(keep TRUE)
    foreach(list IN LISTS sublists)
      get_filename_component(subfolder "${list}" DIRECTORY)
      string(FIND "${header}" "${subfolder}/" at)
      if(at EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND own_headers "${header}")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${root}")
  foreach(header IN LISTS own_headers)
    get_filename_component(dir "${root}/${folder}/${header}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${source}/${header}" "${root}/${folder}/${header}" SYMBOLIC)
  endforeach()
  set(${out_var} "${root}" PARENT_SCOPE)
endfunction()

function(kestravo_library name)
  cmake_parse_arguments(L "STATIC;MODULE;INTERFACE" "" "SOURCES;USES;PRIVATE_USES" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  get_property(root GLOBAL PROPERTY "KESTRAVO_INCLUDE_ROOT_${folder}")
  if(NOT root)
    kestravo_include_root("${folder}" root)
    set_property(GLOBAL PROPERTY "KESTRAVO_INCLUDE_ROOT_${folder}" "${root}")
  endif()
  if(L_INTERFACE)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${L_USES})
    return()
  endif()
  if(L_MODULE)
    add_library(${name} MODULE ${L_SOURCES})
  else()
    add_library(${name} STATIC ${L_SOURCES})
  endif()
  # A module is loaded, never linked: what it uses is for its sources alone.
  if(L_MODULE)
    target_include_directories(${name} PRIVATE "${root}")
    target_link_libraries(${name} PRIVATE ${L_USES} ${L_PRIVATE_USES})
  else()
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${L_USES} PRIVATE ${L_PRIVATE_USES})
  endif()
  kestravo_warnings(${name})
endfunction()

# The include root of the tests, benchmarks or fuzz targets: `folder`
# ("tests") whole, for their own support headers; the product's headers
# come from the libraries they link.
function(kestravo_tree_root folder out_var)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}-tree")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  set(${out_var} "${root}" PARENT_SCOPE)
endfunction()
