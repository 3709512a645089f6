# Checks each publisher address that is not a plain web address as the
# configuration does, and expects every one to stop with the same clear
# message; then one ordinary address with a port, a query, escapes and a
# fragment, which must pass.
string(ASCII 127 delete)
set(bad_urls
  "javascript:alert(1)"
  "ftp://example.com/"
  "https://example.com/a\nb"
  "https://example.com/\n"
  "https://example.com/a\tb"
  "https://example.com/a\rb"
  "https://example.com/a b"
  "https://example.com/a　b"   # an ideographic space
  "https://example.com/a b"   # a no-break space
  "https://example.com/a${delete}b"
  "https://example.com/\"quoted\""
  "https://example.com/a\\\\b"
)
set(message "NUMORIKA_PUBLISHER_URL must be an absolute http or https URL")

function(check url result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DURL=${url}" -P "${SOURCE_DIR}/cmake/publisherurl.cmake"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

foreach(url IN LISTS bad_urls)
  check("${url}" result output)
  if(result EQUAL 0 OR NOT output MATCHES "${message}")
    message(FATAL_ERROR "accepted, or refused without the message: [${url}]\n${output}")
  endif()
endforeach()

check("https://www.example.com:8080/a/b-c_d.html?x=1&y=%E3%81%82#top" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "an ordinary address was refused:\n${output}")
endif()
