# gzip_file(TARGET FILE): compresses FILE (made in the build) to FILE.gz as
# part of every build, the way Debian wants manual pages and change logs:
# at most, and without the file's name or time stamp, so the same sources
# give the same bytes.
find_program(GZIP gzip REQUIRED)
function(gzip_file target file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${GZIP} -9 -n -k -f ${file}
    DEPENDS ${file} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()
