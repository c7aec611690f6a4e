# Where the information overlay's links lead, each without a closing slash. A link whose host is empty opens
# nothing, so that no child's device shows a stranger's page.
set(QUILLORY_PRODUCT_SITE "" CACHE STRING "Quillory's web site; empty for the pages in the bundle")
set(QUILLORY_INSTRUMENTS_SITE "https://www.fluidsynth.org" CACHE STRING "The project credited for the instruments")
set(QUILLORY_RECORDINGS_SITE "https://freesound.org" CACHE STRING "The project credited for the recordings")
set(QUILLORY_SOCIAL_SITE "" CACHE STRING "The social network's web site")
set(QUILLORY_MAKER_SITE "" CACHE STRING "The maker's web site")
set(QUILLORY_STORE_SITE "" CACHE STRING "The store's web site")
set(QUILLORY_STORE_ID "" CACHE STRING "Quillory's identifier in the store")

# Gives one source file the settings above as string macros of the same names.
function(quillory_define_link_hosts source)
    foreach(name PRODUCT_SITE INSTRUMENTS_SITE RECORDINGS_SITE SOCIAL_SITE MAKER_SITE STORE_SITE STORE_ID)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS QUILLORY_${name}="${QUILLORY_${name}}")
    endforeach()
endfunction()
