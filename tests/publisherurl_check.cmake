# Configures the project with each publisher address that is not a plain web
# address, and expects every one to stop with the same clear message; then
# one ordinary address with a query and a fragment, which must pass.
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

function(configure_with url result_var output_var)
  file(REMOVE_RECURSE "${WORK_DIR}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DBUILD_TESTING=OFF
                          "-DNUMORIKA_PUBLISHER_URL=${url}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

foreach(url IN LISTS bad_urls)
  configure_with("${url}" result output)
  if(result EQUAL 0 OR NOT output MATCHES "${message}")
    message(FATAL_ERROR "accepted, or refused without the message: [${url}]\n${output}")
  endif()
endforeach()

configure_with("https://www.example.com:8080/a/b-c_d.html?x=1&y=%E3%81%82#top" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "an ordinary address was refused:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
