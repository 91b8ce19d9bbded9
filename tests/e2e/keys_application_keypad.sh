#!/usr/bin/env bash
# The keys on a terminal that puts the keypad in application mode.
source "$(dirname "$0")/lib.sh"
keys_reach_program_as_dos_keys xterm-256color
