# Sourced by test.sh and the stage scripts: what a stage does when it cannot run.
# skip_stage NAME REASON: outside CI, says the stage is skipped and leaves the script with
# status 0; under CI=true a run that leaves out a stage must not pass, so status 1.
skip_stage() {
    if [[ "${CI:-}" == true ]]; then
        echo "== $1: FAILED, cannot run under CI: $2"
        exit 1
    fi
    echo "== $1: SKIPPED, $2"
    exit 0
}
