# The settings that are fixed in a build; set one with -DZEPHLIN_NAME=value. The defaults contact nobody.
# Include this after the target zephlin_platform is defined.

function(zephlin_setting name default pattern help)
  set(ZEPHLIN_${name} "${default}" CACHE STRING "${help}")
  if(NOT "${ZEPHLIN_${name}}" MATCHES "^${pattern}$")
    message(FATAL_ERROR "ZEPHLIN_${name} cannot be \"${ZEPHLIN_${name}}\": ${help}")
  endif()
endfunction()

function(zephlin_link name page help)
  zephlin_setting(${name}_URL "https://example.org/zephlin/${page}" "https?://[^\"\\ ]+" "Web address of ${help}")
endfunction()

function(zephlin_add_settings target)
  set(host "[A-Za-z0-9.:-]*")
  zephlin_setting(WEB_API_HOST "" "${host}" "Host name of the Steam Web API; empty to count only this player")
  zephlin_setting(DATE_HOST "" "${host}" "Host name of the date service; empty to use the local date")
  zephlin_setting(STEAM_APP_ID 1 "[1-9][0-9]*" "Steam application id of the full edition")
  zephlin_setting(STEAM_DEMO_APP_ID 2 "[1-9][0-9]*" "Steam application id of the demo")
  zephlin_setting(DISCORD_APP_ID "" "[0-9]*" "Discord application id; empty for no Discord status")

  zephlin_link(STORE store "the store page")
  zephlin_link(NEWS news "the news page")
  zephlin_link(SOUNDTRACK soundtrack "the soundtrack's page")
  zephlin_link(SPEEDRUN speedruns "the speedrun board")
  zephlin_link(FEEDBACK feedback "the feedback form")
  zephlin_link(FORUM forum "the community forum")
  zephlin_link(VIDEO_CHANNEL videos "the maker's video channel")
  zephlin_link(CHAT chat "the chat server's invite")
  zephlin_link(SOCIAL social "the social-media account")
  zephlin_link(WORKSHOP workshop "the Workshop page")
  zephlin_link(WORKSHOP_RULES workshop/rules "the Workshop rules")
  zephlin_link(WORKSHOP_ITEM "workshop/item?id=" "a Workshop item, up to its id")

  # Leading zeros stay outside the groups, or C++ would read the fields as octal.
  set(field "0?([0-9]?[0-9])")
  set(birth "([1-9][0-9][0-9][0-9])-${field}-${field} ${field}:${field}:${field}")
  zephlin_setting(MAKER_BIRTH "1999-05-17 08:42:10" "${birth}" "The maker's birth as YYYY-MM-DD hh:mm:ss")
  string(REGEX REPLACE "${birth}" "\\1, \\2, \\3, \\4, \\5, \\6" maker_birth_fields "${ZEPHLIN_MAKER_BIRTH}")

  set(source "${CMAKE_BINARY_DIR}/generated/build_settings.cpp")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/platform/build_settings.cpp.in" "${source}" @ONLY)
  target_sources(${target} PRIVATE "${source}")
endfunction()

zephlin_add_settings(zephlin_platform)
