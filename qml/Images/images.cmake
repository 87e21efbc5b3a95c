# The interface's images, rendered at build time from the Lucide line icons in lucide/ (ISC
# licence in lucide/LICENSE; refresh them with update-icons.sh) by tools/iconrender, and compiled
# into morvid_ui under "qrc:/Images/". Included by qml/CMakeLists.txt.
#
# One line per image: <path under Images>|<lucide icon>|<pixel size>|<colour>|<iconrender options>
set(_images
  # Library cards and rows: light grey-blue outlines, drawn 16 to 18 px from 512 px bitmaps.
  "General/AppRecording.png|speech|512|#A1A9C3|"
  "General/MicrophoneRecording.png|film|512|#A1A9C3|"
  # Black glyphs on a transparent ground, drawn small.
  "General/Search.png|search|512|#000000|"
  "General/Close.png|x|512|#000000|"
  # Recording toolbar launch buttons: white line drawings on the blue and green buttons.
  "General/Speaker.png|speech|42|#FFFFFF|"
  "General/VoiceNote.png|mic|42|#FFFFFF|"
  # Mini player: solid white glyphs on the blue circle.
  "General/Play.svg|play|16|#FFFFFF|--fill"
  "General/Pause.svg|pause|16|#FFFFFF|--fill"
  # Top bar, settings, review screen and chat.
  "General/Settings.png|settings|64|#4A5565|"
  "General/BackArrow.png|arrow-left|64|#4A5565|"
  "General/FolderSettings.png|folder-cog|64|#4A5565|"
  "General/AudioSettings.png|headphones|64|#4A5565|"
  "General/Processing.png|cpu|64|#4A5565|"
  "General/AI.png|sparkles|64|#166CCF|"
  "General/Bell.svg|bell|18|#4A5565|"
  "General/Chevron.svg|chevron-down|16|#4A5565|"
  "General/ChevronLight.svg|chevron-down|16|#FFFFFF|"
  "General/Export.svg|upload|14|#4A5565|"
  "General/PlusLight.svg|plus|16|#FFFFFF|"
  "General/SpeechModel.svg|audio-waveform|14|#4A5565|"
  "General/ViewGrid.svg|layout-grid|18|#4A5565|"
  "General/ViewList.svg|list|18|#4A5565|"
  # The New Recording menu: what each entry records.
  "Menu/Microphone.png|mic|64|#4A5565|"
  "Menu/AppAudio.png|audio-lines|64|#4A5565|"
  # The library header's compact filter and sort buttons (narrow windows).
  "General/Filter.svg|funnel|18|#4A5565|"
  "General/Sort.svg|arrow-down-up|18|#4A5565|"
  # The empty library's invitation: a green microphone on its light green tile.
  "Library/VoiceNote.png|mic|96|#16A34A|"
  # The program's logo and its tray icon: white sound lines on the accent blue.
  "General/Logo.png|audio-lines|256|#FFFFFF|--badge #166CCF"
  "General/Tray.png|audio-lines|64|#FFFFFF|--badge #166CCF"
)

set(_outputs)
foreach(_line ${_images})
  string(REPLACE "|" ";" _fields "${_line}")
  list(GET _fields 0 _path)
  list(GET _fields 1 _icon)
  list(GET _fields 2 _size)
  list(GET _fields 3 _colour)
  list(LENGTH _fields _count)
  set(_options)
  if(_count GREATER 4)
    list(GET _fields 4 _options)
    separate_arguments(_options UNIX_COMMAND "${_options}")
  endif()
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/Images/${_path})
  set(_in ${CMAKE_CURRENT_LIST_DIR}/lucide/${_icon}.svg)
  get_filename_component(_dir ${_out} DIRECTORY)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND iconrender ${_in} ${_out} ${_size} "${_colour}" ${_options}
    DEPENDS iconrender ${_in} ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
  list(APPEND _outputs ${_out})
endforeach()
# Drawn by hand rather than taken from the icon set: the chat composer's send arrow and stop
# square, whose strokes and proportions are balanced against the round button they sit in.
set(_drawn General/Send.svg General/SendLight.svg General/StopLight.svg)
foreach(_path ${_drawn})
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/Images/${_path})
  set(_in ${CMAKE_CURRENT_LIST_DIR}/drawn/${_path})
  get_filename_component(_dir ${_out} DIRECTORY)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${_in} ${_out}
    DEPENDS ${_in} ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
  list(APPEND _outputs ${_out})
endforeach()
set(MORVID_IMAGE_FILES ${_outputs})
set(MORVID_IMAGE_BASE ${CMAKE_CURRENT_BINARY_DIR}/Images)
