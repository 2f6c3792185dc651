# Embeds the component's resources (resources.txt, typelib.txt, icons/*.txt) into a library target at build time.
#
# qz_add_resources(target): builds the generator `resgen` (tools/resgen.cpp) unless a target of
# that name exists, runs it on the resource description to produce resource_blob.cpp in the
# calling folder's build tree, and compiles that file into `target`. The target's sources include
# resources/resource_blob.h to reach the blob; qz::ResourceSet (platform/resources.h) reads it.
function(qz_add_resources target)
  set(res_dir ${QZ_ROOT}/resources)
  if(NOT TARGET resgen)
    add_executable(resgen ${QZ_ROOT}/tools/resgen.cpp)
    target_link_libraries(resgen PRIVATE qzplatform)
  endif()
  file(GLOB icon_art CONFIGURE_DEPENDS ${res_dir}/icons/*.txt)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/resource_blob.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND resgen ${res_dir}/resources.txt ${output}
    DEPENDS resgen ${res_dir}/resources.txt ${res_dir}/typelib.txt ${icon_art}
    COMMENT "Generating the embedded resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  if(NOT TARGET qzresources)
    add_library(qzresources INTERFACE)
    qz_layer(qzresources resources/resource_blob.h)
  endif()
  target_link_libraries(${target} PRIVATE qzresources)
endfunction()
