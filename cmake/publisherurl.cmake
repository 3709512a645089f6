# The publisher's address: an absolute http or https URL of only the
# printable ASCII characters a URL is made of, with no blank or control
# character of any kind and no quote or backslash, since it is compiled into
# a string literal. Anything else stops the configuration with one message.
function(numorika_check_publisher_url url)
  if(NOT url MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]*)?$")
    message(FATAL_ERROR "NUMORIKA_PUBLISHER_URL must be an absolute http or https URL, got '${url}'")
  endif()
endfunction()

# Run as a script (cmake -DURL=… -P publisherurl.cmake), it checks URL alone.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED URL)
  numorika_check_publisher_url("${URL}")
endif()
