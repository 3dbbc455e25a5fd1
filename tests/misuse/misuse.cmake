# pelmora_misuse(NAME FILE (SEES target | AS row) [DEFINE value] EXPECT regex)
#
# tests/misuse/FILE builds as it stands, as part of the test build. The test NAME builds it once more with PELMORA_MISUSE
# defined (as DEFINE, if given), and passes only if that fails for the reason given, with no other error beside it. SEES
# builds it with what the target offers those that link it; AS builds it as one of the row's own sources. A DEFINE that
# names a header of the project must name one that src/ holds: a header that is nowhere is not found from any row, and
# its case would pass whatever the rows allow.
function(pelmora_misuse name file)
  cmake_parse_arguments(CASE "" "SEES;AS;DEFINE;EXPECT" "" ${ARGN})
  if(CASE_DEFINE MATCHES "^\"(.+)\"$")
    set(header ${CMAKE_MATCH_1})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${header})
      message(FATAL_ERROR "Misuse.${name} includes ${header}, which src/ does not hold")
    endif()
  endif()
  string(MAKE_C_IDENTIFIER ${name} library)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/misuse/${file})
  add_library(${library} OBJECT ${source})
  if(CASE_AS)
    target_include_directories(${library} PRIVATE $<TARGET_PROPERTY:${CASE_AS},INCLUDE_DIRECTORIES>)
  else()
    target_link_libraries(${library} PRIVATE ${CASE_SEES})
  endif()
  set(define -DPELMORA_MISUSE)
  if(CASE_DEFINE)
    set(define "-DPELMORA_MISUSE=${CASE_DEFINE}")
  endif()
  add_test(NAME Misuse.${name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only $<FILTER:$<TARGET_PROPERTY:${library},COMPILE_OPTIONS>,EXCLUDE,^SHELL:> ${define}
                   "-I$<JOIN:$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>,;-I>" ${source}
           COMMAND_EXPAND_LISTS)
  # The compiler counts its errors in the plural only when there is more than one.
  set_tests_properties(Misuse.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${CASE_EXPECT}"
                                                 FAIL_REGULAR_EXPRESSION "errors generated" LABELS misuse)
endfunction()

# An include that runs upwards does not build: not in the engine, the platform or the skin, which see only the engine;
# not in a row's headers, each of which is tried against the row above it; and not in a row's sources unless the row
# calls that one. An empty row takes part as the others do.
set(missing "file not found")
pelmora_misuse(Rows.EngineIntoPlatform upward_include.cpp SEES engine DEFINE "\"platform/haptics/haptics.h\"" EXPECT "'platform/haptics/haptics.h' ${missing}")
pelmora_misuse(Rows.EngineIntoSkin upward_include.cpp SEES engine DEFINE "\"skin/buttons.h\"" EXPECT "'skin/buttons.h' ${missing}")
pelmora_misuse(Rows.EngineIntoFoundation upward_include.cpp SEES engine DEFINE "\"foundation/profile/use_profile.h\"" EXPECT "'foundation/profile/use_profile.h' ${missing}")
pelmora_misuse(Rows.PlatformIntoSkin upward_include.cpp SEES platform DEFINE "\"skin/buttons.h\"" EXPECT "'skin/buttons.h' ${missing}")
pelmora_misuse(Rows.PlatformIntoFoundation upward_include.cpp SEES platform DEFINE "\"foundation/profile/use_profile.h\"" EXPECT "'foundation/profile/use_profile.h' ${missing}")
pelmora_misuse(Rows.SkinIntoPlatform upward_include.cpp SEES skin DEFINE "\"platform/haptics/haptics.h\"" EXPECT "'platform/haptics/haptics.h' ${missing}")
pelmora_misuse(Rows.SkinIntoFoundation upward_include.cpp SEES skin DEFINE "\"foundation/profile/use_profile.h\"" EXPECT "'foundation/profile/use_profile.h' ${missing}")
pelmora_misuse(Rows.FoundationHeaderIntoServices upward_include.cpp SEES foundation DEFINE "\"services/segments/segment_controller.h\"" EXPECT "'services/segments/segment_controller.h' ${missing}")
pelmora_misuse(Rows.ServicesHeaderIntoSdk upward_include.cpp SEES services DEFINE "\"sdk/ads/ads_controller.h\"" EXPECT "'sdk/ads/ads_controller.h' ${missing}")
pelmora_misuse(Rows.SdkHeaderIntoShell upward_include.cpp SEES sdk DEFINE "\"shell/game_controller.h\"" EXPECT "'shell/game_controller.h' ${missing}")
pelmora_misuse(Rows.ShellHeaderIntoHome upward_include.cpp SEES shell DEFINE "\"home/home_controller.h\"" EXPECT "'home/home_controller.h' ${missing}")
pelmora_misuse(Rows.ShellHeaderIntoBoard upward_include.cpp SEES shell DEFINE "\"board/game_play_controller.h\"" EXPECT "'board/game_play_controller.h' ${missing}")
pelmora_misuse(Rows.BoardHeaderIntoBirds upward_include.cpp SEES board DEFINE "\"birds/level.h\"" EXPECT "'birds/level.h' ${missing}")
pelmora_misuse(Rows.BirdsHeaderIntoStore upward_include.cpp SEES birds DEFINE "\"store/iap/iap_controller.h\"" EXPECT "'store/iap/iap_controller.h' ${missing}")
pelmora_misuse(Rows.StoreHeaderIntoHome upward_include.cpp SEES store DEFINE "\"home/home_controller.h\"" EXPECT "'home/home_controller.h' ${missing}")
pelmora_misuse(Rows.HomeHeaderIntoEvents upward_include.cpp SEES home DEFINE "\"events/challenges/challenge_controller.h\"" EXPECT "'events/challenges/challenge_controller.h' ${missing}")
pelmora_misuse(Rows.EventsHeaderIntoOnline upward_include.cpp SEES events DEFINE "\"online/v_connection.h\"" EXPECT "'online/v_connection.h' ${missing}")
pelmora_misuse(Rows.OnlineHeaderIntoClassic upward_include.cpp SEES online DEFINE "\"classic/front_end.h\"" EXPECT "'classic/front_end.h' ${missing}")
pelmora_misuse(Rows.ClassicHeaderIntoApp upward_include.cpp SEES classic DEFINE "\"app/app.h\"" EXPECT "'app/app.h' ${missing}")
pelmora_misuse(Rows.FoundationSourceIntoShell upward_include.cpp AS foundation DEFINE "\"shell/game_controller.h\"" EXPECT "'shell/game_controller.h' ${missing}")
pelmora_misuse(Rows.FoundationSourceIntoServices upward_include.cpp AS foundation DEFINE "\"services/segments/segment_controller.h\"" EXPECT "'services/segments/segment_controller.h' ${missing}")
pelmora_misuse(Rows.ServicesSourceIntoOnline upward_include.cpp AS services DEFINE "\"online/context.h\"" EXPECT "'online/context.h' ${missing}")
pelmora_misuse(Rows.SdkSourceIntoShell upward_include.cpp AS sdk DEFINE "\"shell/game_controller.h\"" EXPECT "'shell/game_controller.h' ${missing}")
pelmora_misuse(Rows.ShellSourceIntoBoard upward_include.cpp AS shell DEFINE "\"board/game_play_controller.h\"" EXPECT "'board/game_play_controller.h' ${missing}")
pelmora_misuse(Rows.ShellSourceIntoApp upward_include.cpp AS shell DEFINE "\"app/app.h\"" EXPECT "'app/app.h' ${missing}")
pelmora_misuse(Rows.EventsSourceIntoClassic upward_include.cpp AS events DEFINE "\"classic/front_end.h\"" EXPECT "'classic/front_end.h' ${missing}")

# Misuse of the engine that does not build.
pelmora_misuse(LinksRecordWithAMissingField links_record.cpp SEES engine EXPECT "no matching constructor for initialization of 'Link<Node>'")
pelmora_misuse(CallbackWithNoOwner callback_owner.cpp SEES engine DEFINE 1 EXPECT "no viable conversion from returned value of type '\\(lambda[^']*' to function return type 'Callback<>'")
pelmora_misuse(CallbackOwnedByNothing callback_owner.cpp SEES engine DEFINE 2 EXPECT "from 'std::nullptr_t' to 'Owner' invokes a deleted function")
pelmora_misuse(DroppedRoutine dropped_routine.cpp SEES engine EXPECT "ignoring return value of function declared with 'nodiscard'")
