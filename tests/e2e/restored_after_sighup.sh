#!/usr/bin/env bash
# SIGHUP at the main menu leaves the terminal as the shell had it.
source "$(dirname "$0")/lib.sh"
ended_by_signal HUP
