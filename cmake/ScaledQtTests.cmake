# Runs a Qt test once at each screen scale given after the target, on Qt's offscreen platform,
# as PREFIX.TARGET.scaleS. Qt reads the scale once, at start, so each scale is a run of its own.
function(quorvel_add_scaled_runs prefix target)
    foreach(scale ${ARGN})
        add_test(NAME ${prefix}.${target}.scale${scale} COMMAND ${target})
        set_tests_properties(${prefix}.${target}.scale${scale} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
    endforeach()
endfunction()
