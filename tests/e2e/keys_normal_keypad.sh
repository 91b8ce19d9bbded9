#!/usr/bin/env bash
# The keys on the Linux console, whose entry never asks for the
# application keypad.
source "$(dirname "$0")/lib.sh"
infocmp linux >/dev/null 2>&1 || skip "no terminfo entry for linux"
keys_reach_program_as_dos_keys linux
